#pragma once
// A layer of pictures (a "drag here" overlay) that fades out and hides once the player first
// touches the screen. Lives in level templates and on HUD canvases; reads the frame's input in
// the update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class FadeOutAfterFirstTouch : public engine::Behaviour {
public:
    /// Seconds the pictures take to fade out.
    static constexpr float kFadeDuration = 0.25f;

    /// Seconds from the first touch to the start of the fade.
    float delay = 0;
    bool fadingOut = false;

    /// Per-frame hook: the first touch (or, without touches, a press of the primary mouse
    /// button) starts the fade.
    void update() override;

    static void describe(engine::TypeBuilder<FadeOutAfterFirstTouch>& type) {
        type.field("delay", &FadeOutAfterFirstTouch::delay)
            .field("fadingOut", &FadeOutAfterFirstTouch::fadingOut);
    }

private:
    engine::Routine fadeOutAndHide(float wait);
};

}  // namespace posegame
