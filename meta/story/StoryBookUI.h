#pragma once
// The story book screen: it starts without a fade (one frame's wait), and the end of the
// pages' automatic flip starts the level. Main thread.

#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "shell/screens/UIManager.h"

namespace posegame {

class StoryBookUI : public UIManager {
public:
    /// The page flip ended: the level starts.
    void OnAutoFlipEnded() { handleStartLevel(); }

    static void describe(engine::TypeBuilder<StoryBookUI>& type) {
        type.method("OnAutoFlipEnded", &StoryBookUI::OnAutoFlipEnded);
    }

protected:
    engine::Routine startScreen() override { co_await engine::nextFrame(); }
};

}  // namespace posegame
