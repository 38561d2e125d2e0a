#pragma once
// Base of the draggable handles of a level: a control point that the player drags across the
// level's touch plane. It owns the touch model (which touches a point takes, how a drag moves
// the control point, pause and cancel), the initialisation delay and the autocompletion
// feedback; subclasses turn the control point into a pose. Lives in level templates; touch
// callbacks arrive from the touch plane in the update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody;
}

namespace posegame {

class TouchPlane;

class GuidePoint : public engine::Behaviour {
public:
    /// The touch plane on this object or its nearest ancestor (found when enabled and at start).
    engine::Ref<TouchPlane> touchPlane;
    bool isTouchDown = false;
    /// Drags are ignored while set.
    bool isTouchPaused = false;
    /// World position of the touch at the last toggle.
    engine::Vec3 worldTouchPosition{0};
    /// The handle that moves.
    engine::Ref<engine::Transform> controlPoint;
    /// The control point's rigid body, when one is used.
    engine::Ref<engine::Rigidbody> controlPointRb;
    bool useRigidBodyWhenExissts = true;
    /// The hint sprite may colour, scale and autocomplete this point.
    bool allowGreenCircleHints = true;
    bool allowAutocomplete = true;
    /// Set once the point is ready (end of the second frame after start for the base).
    bool initialized = false;
    /// Solved automatically; new touches are ignored.
    bool autocompleted = false;
    bool hideGuidePointSprite = false;

    void onEnable() override;
    void onDisable() override;
    /// Start hook: finds the references and initialises at the end of the second frame.
    void start() override;

    virtual float getGuidePointSpriteScaleForProgress(float progress) { return 1; }
    /// The remaining fraction, 1 at the start or far away, 0 at the goal.
    virtual float getProgress() { return 1; }
    /// Solves the point over `duration` seconds; true when solving actually started.
    virtual bool autocomplete(float duration);
    /// Physics-step hook: a dragged body never drifts.
    void fixedUpdate() override;
    /// `rawWorldPosition`: the plane hit before the touch plane's ignored axes were locked.
    virtual void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                    engine::Vec3 rawWorldPosition);
    virtual void cancelTouch();
    virtual void setTouchPaused(bool paused) { isTouchPaused = paused; }
    virtual engine::Vec3 snapToBounds(engine::Vec3 p) { return p; }
    virtual bool canAutocomplete() { return !isTouchDown; }
    /// `touchDelta` is the world delta since the last move, already scaled by the plane.
    virtual void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta);

    void initialieReferences();
    bool isInitialized() const { return initialized; }
    void autocompleteAfterShortDelay() { autocomplete(0.5f); }
    /// The guide-point impact vibration and the placement sound; failures are logged.
    void triggerVibrationFeedbackForAutocompletion();
    /// From the control point to the touch plane's last raw touch, in world units.
    float getTouchDistanceToControlPoint() const;
    /// The same with the touch plane's ignored axes left out.
    float getTouchDistanceToControlPointRespectIgnoredAxis() const;

    static void describe(engine::TypeBuilder<GuidePoint>& type);

protected:
    /// From the control point to `worldPosition`; infinite without a control point.
    float distanceToControlPoint(engine::Vec3 worldPosition) const;
    /// `v` with the components of the touch plane's ignored axes zeroed.
    engine::Vec3 zeroIgnoredAxes(engine::Vec3 v) const;
    /// The feature switch that lets handles snap back to their bones on touch up.
    static bool snapBackFeatureEnabled();
    /// Waits until the end of the second frame after now: when a point becomes initialised.
    static engine::Routine untilEndOfSecondFrame();
    /// A tween of the control point's world position to `end` with OutCubic.
    engine::Tween tweenControlPointTo(engine::Vec3 end, float duration);

private:
    engine::Routine initializeAfterTwoFrames();
    void addListeners();
    void removeListeners();

    engine::Connection toggleConnection_;
    engine::Connection moveConnection_;
};

}  // namespace posegame
