#pragma once
// Base of a bubble on the HUD canvas over a scene object: it pops in when it starts and follows
// the object's screen position at the end of every frame (keeping the last position once the
// object is gone). Created and hidden by SpeechBubbleUI. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

class OverheadSpeechSprite : public engine::Behaviour {
public:
    /// Seconds of the pop-in (scale 0 to 1, OutElastic).
    static constexpr float kPopInDuration = 1.5f;

    engine::Ref<engine::Transform> followedTransform;
    /// The nearest canvas's rectangle, found when created.
    engine::Ref<engine::RectTransform> canvasRectTransform;
    /// Its own rectangle, found when created.
    engine::Ref<engine::RectTransform> rectTransform;
    /// The followed world position used last.
    engine::Vec3 lastPosition{0};
    /// Projects the followed position; the main camera when empty.
    engine::Ref<engine::Camera> optionalCamera;
    // Kept for the templates that set them; no operation reads them.
    engine::Vec2 uiOffset{0};
    bool lastTouchDown = false;
    bool guidePointWasEnabledLastFrame = false;

    /// Creation hook: finds its rectangle and its canvas.
    void awake() override;
    /// Start hook: the pop-in, then the subclass's own start (startBubble).
    void start() override;
    /// Per-frame hook: places the bubble at the end of the frame.
    void update() override;

    /// True once SpeechBubbleUI started hiding it; a hidden bubble is not hidden again.
    bool isHiding() const { return hiding_; }
    /// Stops the pop-in, so that only the hide scales the bubble from now on.
    void markHiding();

    static void describe(engine::TypeBuilder<OverheadSpeechSprite>& type);

protected:
    /// What a subclass shows when the bubble starts; nothing in the base.
    virtual void startBubble() {}

private:
    engine::Routine placeAtEndOfFrame();
    void place();

    bool hiding_ = false;
    engine::TweenHandle popIn_;
};

}  // namespace posegame
