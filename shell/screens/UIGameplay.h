#pragma once
// The in-level screen shown while a level is played. Created by GameManager from its
// template when gameplay begins; the current screen until the level ends. Shows the level
// number and short messages. Main thread only.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class UIGameplay : public UIManager {
public:
    /// Seconds: the message's pop-in, how long it stays, and its fade-out.
    static constexpr float kMessagePopDuration = 0.75f;
    static constexpr float kMessageHoldDuration = 1.0f;
    static constexpr float kMessageFadeDuration = 0.25f;

    engine::Ref<engine::Text> textMessage;
    /// Optional: shows GameManager.levelIndex.
    engine::Ref<engine::Text> levelIndexText;
    std::vector<engine::Ref<engine::Button>> buttons;

    /// Pops `text` (upper-cased) in, holds it a second and fades it out; the message object
    /// stays active.
    void showTextMessage(const std::string& text);

    static void describe(engine::TypeBuilder<UIGameplay>& type);

protected:
    /// Fades every graphic in and writes the level number; no background fade, no timestamp.
    engine::Routine startScreen() override;
};

}  // namespace posegame
