#pragma once
// The publisher overlay's start panel: while enabled it shows the mini-video slot (once
// loading has finished), hides the native message slot, pauses touch input and marks
// ZORAManager::isMainPanel; shortly after (0.4 s of real time when a meta canvas is in the
// scene, 1.2 s otherwise) it stops game time if loading has finished. Disabling undoes all of
// it. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

#include <string_view>

namespace posegame {

class MainPanel : public engine::Behaviour {
public:
    /// The object whose presence (within three levels of the scene's roots) shortens the wait.
    static constexpr std::string_view kMetaCanvasName = "MetaCanvas";

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine pauseWhenShown();
    bool loadingFinished() const;
    bool paused_ = false;
};

}  // namespace posegame
