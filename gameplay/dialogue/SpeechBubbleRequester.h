#pragma once
// Base of the level components that put a bubble over their own object: when enabled it waits
// `delayBeforeShowing` and, if still enabled then, asks the HUD (SpeechBubbleUI) for its bubble;
// when disabled it stops a pending show and has the HUD hide its bubbles. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include "engine/render/Camera.h"

namespace posegame {

class SpeechBubbleUI;

class SpeechBubbleRequester : public engine::Behaviour {
public:
    /// Seconds between enabling and the bubble's appearance.
    float delayBeforeShowing = 0;
    /// Projects the bubble's position; the main camera when empty.
    engine::Ref<engine::Camera> optionalCamera;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SpeechBubbleRequester>& type);

protected:
    /// Asks `hud` for this requester's bubble over its own transform; nothing in the base.
    virtual void addBubble(SpeechBubbleUI& hud) {}
    /// Whether the bubble hides with the fast animation when the requester is disabled.
    virtual bool hidesFast() const { return false; }

private:
    engine::Routine showAfterDelay();

    engine::RoutineHandle showRoutine_;
};

}  // namespace posegame
