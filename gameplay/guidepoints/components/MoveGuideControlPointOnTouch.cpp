/*
 * Answers touch toggles by moving a control point and making the IK effector follow it. The input
 * signal calls handleTouchToggled, which starts a tween on the handle and a routine that syncs the
 * effector after each frame. A new toggle replaces both the tween and the routine, so a quick down
 * and up do not compete. The listener is connected in start, dropped on disable and connected
 * again on later enables.
 */
#include "gameplay/guidepoints/components/MoveGuideControlPointOnTouch.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

namespace posegame {

void MoveGuideControlPointOnTouch::start() {
    started_ = true;
    if (!guidePoint || !guidePoint->controlPoint) {
        reportMissing(*this, "guidePoint with a control point");
    }
    // A level set beforehand is kept. The search has to come before addListener, which reaches the
    // input manager through this reference.
    if (!level) {
        level = TransformUtils::findParent<Level>(&transform(), true);
    }
    addListener();
    // A finger that went down before the listener was connected sends no further down toggle, so
    // that state is applied by hand.
    if (const InputManager* input = levelInput(); input && input->touchDown) {
        handleTouchToggled(true);
    }
}

void MoveGuideControlPointOnTouch::onEnable() {
    // The first registration waits for start; later enables listen again at once.
    if (started_) {
        addListener();
    }
}

void MoveGuideControlPointOnTouch::onDisable() {
    // The connected callback captures this object, and disconnecting keeps it from reacting while
    // disabled.
    toggleConnection_.disconnect();
}

InputManager* MoveGuideControlPointOnTouch::levelInput() const {
    return level ? level->inputManager.get() : nullptr;
}

void MoveGuideControlPointOnTouch::addListener() {
    // Guards against a second connection, which would handle each toggle twice.
    if (toggleConnection_.connected()) {
        return;
    }
    InputManager* input = levelInput();
    if (!input) {
        engine::Log::warning(
            fmt::format("{} on \"{}\" found no level InputManager; it ignores "
                        "touches",
                        typeName(), name()));
        return;
    }
    toggleConnection_ = input->touchToggleListeners.connect(
        [this](bool down, engine::Vec2) { handleTouchToggled(down); });
}

void MoveGuideControlPointOnTouch::handleTouchToggled(bool down) {
    // Stored before the handle check so that the flag follows the finger even when there is
    // nothing to move.
    touchDown = down;
    IKGuidePoint* point = guidePoint.get();
    engine::Transform* handle = point ? point->controlPoint.get() : nullptr;
    if (!handle) {
        return;  // reported at start
    }
    moveControlPoint(*handle, down);
    if (!down) {
        touchUpListeners.invoke();
    }
    // Stopping the previous sync also drops its pending touch-down event: a finger lifted before
    // the duration is over raises the touch-up event alone.
    stopRoutine(currentCoroutine);
    currentCoroutine = startRoutine(syncEffectorForDuration(duration));
}

void MoveGuideControlPointOnTouch::moveControlPoint(engine::Transform& handle, bool down) {
    engine::Vec3 value = down ? valueWhenTouchDown : valueWhenTouchUp;
    auto& tweens = world().service<engine::TweenManager>();
    // The old tween is killed even if no axis is set, so with a zero axis the handle stays where
    // it is while the sync and the events still run.
    moveTween_.kill();
    // Only whether a component is non-zero matters, not its sign or size. With axis (0, -3, 5) and
    // value (1, 2, 4), the handle moves to world y 2 and z is not considered.
    if (axis.x != 0) {
        moveTween_ = engine::tweens::moveX(tweens, handle, value.x, duration);
    } else if (axis.y != 0) {
        moveTween_ = engine::tweens::moveY(tweens, handle, value.y, duration);
    } else if (axis.z != 0) {
        moveTween_ = engine::tweens::moveZ(tweens, handle, value.z, duration);
    }
}

engine::Routine MoveGuideControlPointOnTouch::syncEffectorForDuration(float seconds) {
    // At the end of each frame, after the move's tween step, so the effector ends on the handle.
    float elapsed = 0;
    // The body runs before the test, so even a zero duration gives one sync. With 0.5 s and frames
    // of 0.25 s it syncs twice.
    do {
        co_await engine::endOfFrame();
        elapsed += time().deltaTime();
        // Looked up anew after each wait, as the point can go away between frames; the routine
        // then ends without raising the event.
        IKGuidePoint* point = guidePoint.get();
        if (!point) {
            co_return;
        }
        point->syncEffectorWithControlPoint();
    } while (elapsed < seconds);
    if (touchDown) {
        touchDownListeners.invoke();
    }
}

void MoveGuideControlPointOnTouch::describe(
    engine::TypeBuilder<MoveGuideControlPointOnTouch>& type) {
    type.field("guidePoint", &MoveGuideControlPointOnTouch::guidePoint)
        .field("axis", &MoveGuideControlPointOnTouch::axis)
        .field("valueWhenTouchUp", &MoveGuideControlPointOnTouch::valueWhenTouchUp)
        .field("valueWhenTouchDown", &MoveGuideControlPointOnTouch::valueWhenTouchDown)
        .field("duration", &MoveGuideControlPointOnTouch::duration)
        .field("level", &MoveGuideControlPointOnTouch::level)
        .field("touchUpListeners", &MoveGuideControlPointOnTouch::touchUpListeners)
        .field("touchDownListeners", &MoveGuideControlPointOnTouch::touchDownListeners)
        .field("touchDown", &MoveGuideControlPointOnTouch::touchDown);
}

}  // namespace posegame
