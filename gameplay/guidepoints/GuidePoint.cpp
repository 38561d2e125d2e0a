/*
 * Connects a draggable handle to the touch plane above it and keeps the touch state that derived
 * points build on. Enabling finds the plane and subscribes to it, and disabling unsubscribes and
 * ends the drag. A toggle decides whether the point is held, and while it is held each movement
 * shifts the handle, clamped by snapToBounds, through its rigid body if it has one. Once the point
 * is autocompleted, new touches and movements are ignored.
 */
#include "gameplay/guidepoints/GuidePoint.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <exception>

namespace posegame {

namespace {

/// How deep below the control point its rigid body is searched.
constexpr int kRigidbodySearchDepth = 5;

}  // namespace

void GuidePoint::onEnable() {
    // Has to come first, as addListeners connects to the plane found here.
    initialieReferences();
    addListeners();
}

void GuidePoint::onDisable() {
    removeListeners();
    // A release that happens while disconnected is not heard, so the drag must not outlive the
    // connection.
    isTouchDown = false;
}

void GuidePoint::start() {
    initialieReferences();
    if (!touchPlane) {
        engine::Log::warning(
            fmt::format("{} '{}' has no TouchPlane on its object or above it; it takes no touches",
                        typeName(), name()));
    }
    startRoutine(initializeAfterTwoFrames());
}

engine::Routine GuidePoint::untilEndOfSecondFrame() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
}

// Derived points may set the flag earlier themselves; setting it again does no harm.
engine::Routine GuidePoint::initializeAfterTwoFrames() {
    co_await untilEndOfSecondFrame();
    initialized = true;
}

void GuidePoint::initialieReferences() {
    touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    if (useRigidBodyWhenExissts) {
        controlPointRb = TransformUtils::find<engine::Rigidbody>(controlPoint.get(),
                                                                 kRigidbodySearchDepth, false);
    }
}

void GuidePoint::addListeners() {
    TouchPlane* plane = touchPlane.get();
    // Connecting twice would handle each movement twice and move the handle by double the finger's
    // delta.
    if (!plane || toggleConnection_.connected()) {
        return;
    }
    // The callbacks capture this, so the connections must be cut before the object goes. They call
    // the virtual handlers, so overrides take part.
    toggleConnection_ = plane->touchToggleListeners.connect(
        [this](engine::Vec3 position, bool down, engine::Vec3 rawPosition) {
            handleTouchToggled(position, down, rawPosition);
        });
    moveConnection_ = plane->touchMovementListeners.connect(
        [this](engine::Vec3 position, engine::Vec3 delta) { handleTouchMoved(position, delta); });
}

void GuidePoint::removeListeners() {
    toggleConnection_.disconnect();
    moveConnection_.disconnect();
}

// Gives the feedback and sets the flag but moves nothing and leaves the duration unused; false
// reports that. Overrides do the moving and return their own result.
bool GuidePoint::autocomplete(float duration) {
    triggerVibrationFeedbackForAutocompletion();
    autocompleted = true;
    return false;
}

// Clears whatever speed collisions or gravity gave the body, so the handle does not drift between
// drags.
void GuidePoint::fixedUpdate() {
    if (engine::Rigidbody* body = controlPointRb.get()) {
        body->setVelocity(engine::Vec3(0));
    }
}

void GuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                    engine::Vec3 rawWorldPosition) {
    // Only the touch down is refused; a release still gets through and clears isTouchDown.
    if (touchDown && autocompleted) {
        return;
    }
    worldTouchPosition = worldPosition;
    isTouchDown = touchDown;
}

void GuidePoint::cancelTouch() {
    isTouchDown = false;
}

void GuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
    engine::Transform* handle = controlPoint.get();
    if (!isTouchDown || autocompleted || isTouchPaused || !handle) {
        return;
    }
    // The delta is added to the handle's own position, so the handle keeps its offset from the
    // finger. A handle at x 2 touched at 2.3 and dragged by 0.1 goes to 2.1, not 2.4.
    engine::Vec3 target = snapToBounds(handle->position() + touchDelta);
    if (engine::Rigidbody* body = controlPointRb.get()) {
        body->movePosition(target);
    } else {
        handle->setPosition(target);
    }
}

// A standard exception is logged and goes no further, because autocomplete sets its flag after
// this call and would otherwise leave the point unsolved.
void GuidePoint::triggerVibrationFeedbackForAutocompletion() {
    try {
        VibrationManager::vibrateGuidePointImpact();
        if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->playPlacement();
        }
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("Unexpected error while triggering vibration feedback: ") +
                           failure.what());
    }
}

float GuidePoint::getTouchDistanceToControlPoint() const {
    const TouchPlane* plane = touchPlane.get();
    return plane ? distanceToControlPoint(plane->lastRawTouchPosition) : engine::math::kInfinity;
}

// Infinity for a missing handle fails any "near enough" test, so a touch is not taken for it.
float GuidePoint::distanceToControlPoint(engine::Vec3 worldPosition) const {
    const engine::Transform* handle = controlPoint.get();
    return handle ? glm::length(handle->position() - worldPosition) : engine::math::kInfinity;
}

// With an offset of (3, 4, 12) and the z axis ignored, the result is 5 instead of 13.
float GuidePoint::getTouchDistanceToControlPointRespectIgnoredAxis() const {
    const engine::Transform* handle = controlPoint.get();
    const TouchPlane* plane = touchPlane.get();
    if (!handle || !plane) {
        return engine::math::kInfinity;
    }
    return glm::length(zeroIgnoredAxes(handle->position() - plane->lastRawTouchPosition));
}

engine::Vec3 GuidePoint::zeroIgnoredAxes(engine::Vec3 v) const {
    if (const TouchPlane* plane = touchPlane.get()) {
        if (plane->ignoreAxisX) {
            v.x = 0;
        }
        if (plane->ignoreAxisY) {
            v.y = 0;
        }
        if (plane->ignoreAxisZ) {
            v.z = 0;
        }
    }
    return v;
}

// Without a flags object the feature counts as on.
bool GuidePoint::snapBackFeatureEnabled() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return !flags || flags->snapControlPointBackToBoneOnTouchUp;
}

// Needs a control point. The ease is quick at first and slow at the end: halfway through the
// duration, 87.5 % of the way is done.
engine::Tween GuidePoint::tweenControlPointTo(engine::Vec3 end, float duration) {
    return engine::tweens::move(world().service<engine::TweenManager>(), controlPoint.require(),
                                end, duration)
        .setEase(engine::Ease::OutCubic);
}

// Lookups by name depend on these strings, odd spellings included, so renaming a member does not
// call for changing its string.
void GuidePoint::describe(engine::TypeBuilder<GuidePoint>& type) {
    type.field("touchPlane", &GuidePoint::touchPlane)
        .field("isTouchDown", &GuidePoint::isTouchDown)
        .field("isTouchPaused", &GuidePoint::isTouchPaused)
        .field("worldTouchPosition", &GuidePoint::worldTouchPosition)
        .field("controlPoint", &GuidePoint::controlPoint)
        .field("controlPointRb", &GuidePoint::controlPointRb)
        .field("useRigidBodyWhenExissts", &GuidePoint::useRigidBodyWhenExissts)
        .field("allowGreenCircleHints", &GuidePoint::allowGreenCircleHints)
        .field("allowAutocomplete", &GuidePoint::allowAutocomplete)
        .field("initialized", &GuidePoint::initialized)
        .field("autocompleted", &GuidePoint::autocompleted)
        .field("hideGuidePointSprite", &GuidePoint::hideGuidePointSprite);
    type.method("autocompleteAfterShortDelay", &GuidePoint::autocompleteAfterShortDelay)
        .method("cancelTouch", &GuidePoint::cancelTouch)
        .method("setTouchPaused", &GuidePoint::setTouchPaused);
}

}  // namespace posegame
