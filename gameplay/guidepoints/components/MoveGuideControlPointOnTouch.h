#pragma once
// Level script: whenever a finger goes down or up anywhere in its level, moves an IK guide
// point's control point along one axis to the value for that state, keeps the point's effector
// on the moving handle for `duration` seconds, and raises events for the touch. Listens to the
// level's InputManager from its start while enabled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"

namespace posegame {

class MoveGuideControlPointOnTouch : public engine::Behaviour {
public:
    engine::Ref<IKGuidePoint> guidePoint;
    /// The first non-zero component (x, else y, else z) names the world axis moved along.
    engine::Vec3 axis{0};
    /// World coordinates; only the moved axis's component is read.
    engine::Vec3 valueWhenTouchUp{0};
    engine::Vec3 valueWhenTouchDown{0};
    /// Seconds of the move and of the effector sync after it.
    float duration = 0.5f;
    /// The level whose touches are followed; the level above this object when left empty.
    engine::Ref<Level> level;
    /// The running effector sync.
    engine::RoutineHandle currentCoroutine;
    /// Raised on each touch up, right after the move begins.
    engine::Event<> touchUpListeners;
    /// Raised when the sync after a touch down ends with the finger still down.
    engine::Event<> touchDownListeners;
    /// The state of the last toggle.
    bool touchDown = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    /// Reaction to the level's touch toggles (also called at start for a finger already down).
    void handleTouchToggled(bool down);

    static void describe(engine::TypeBuilder<MoveGuideControlPointOnTouch>& type);

private:
    InputManager* levelInput() const;
    void addListener();
    void moveControlPoint(engine::Transform& handle, bool down);
    engine::Routine syncEffectorForDuration(float seconds);

    bool started_ = false;
    engine::Connection toggleConnection_;
    engine::Tween moveTween_;
};

}  // namespace posegame
