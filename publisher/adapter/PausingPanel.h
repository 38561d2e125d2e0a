#pragma once
// Base of the overlay panels with a close, an exit and an again button (the ad offer and the
// game's exit panel): while open they stop game time (ZORAManager::pauseGameFor), close the
// mini-video slot and pause touch input; closing gives them back unless the settings panel is
// still showing. The buttons are found under "CloseButton", "ExitButton" and "AgainButton"
// when the panel starts. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame {

class PausingPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> exitBtn;
    engine::Ref<engine::Button> againBtn;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    virtual void OnClose() { close(); }
    virtual void OnExit() { close(); }
    virtual void OnAgain() { close(); }

    static void describe(engine::TypeBuilder<PausingPanel>& type);

protected:
    /// Deactivates the panel's object when it is active.
    void close();
};

}  // namespace posegame
