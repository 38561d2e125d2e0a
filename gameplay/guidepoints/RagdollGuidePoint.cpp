/*
 * Moves a limb through a jointed handle by switching that handle between touched and released
 * physics states. start resolves the body and joint, records the mass and launches a delayed
 * routine that places the point on its limb; only then do touch moves update worldTouchPosition.
 * Toggles and cancellations run the base class first and then rewrite the kinematic flag and the
 * mass from isTouchDown. The physics step pulls held axes back towards originalPosition, and
 * progress questions go to the behaviour found at start, with the base class as fallback.
 */
#include "gameplay/guidepoints/RagdollGuidePoint.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace posegame {

namespace {

/// How deep below the point its progress behaviour is searched.
constexpr int kBehaviourSearchDepth = 2;
/// Share of the way back to the original position taken per physics step.
constexpr float kMaintainFactor = 0.5f;

}  // namespace

void RagdollGuidePoint::start() {
    if (impenetrableLayerMasks == 0) {
        impenetrableLayerMasks = static_cast<int>(world().layers().mask({"Obstacle", "Water"}));
    }
    initialieReferences();
    if (engine::Transform* handle = controlPoint.get()) {
        rb = handle->sceneObject().getComponent<engine::Rigidbody>();
        joint = handle->sceneObject().getComponent<engine::ConfigurableJoint>();
    }
    if (!rb || !joint) {
        engine::Log::warning(
            fmt::format("RagdollGuidePoint '{}' needs a control point with a Rigidbody and a "
                        "ConfigurableJoint; it drags no limb",
                        name()));
    }
    if (engine::Rigidbody* body = rb.get()) {
        // The mass must be recorded before updateMass runs, since that call may overwrite it. With
        // a body of mass 5, massWhenTouchLifted 1 and no touch, 5 is stored here and the body then
        // drops to 1.
        originalMass = body->mass();
    }
    updateMass();
    snapControlPointToLimb();
    progressBehavior = TransformUtils::find<RagdollGuidePointProgressProviderBehavior>(
        &transform(), kBehaviourSearchDepth, true);
    if (RagdollGuidePointProgressProviderBehavior* behaviour = progressBehavior.get()) {
        // The behaviour gets a reference back to this point, because the progress methods below
        // forward to it without passing the point along.
        behaviour->guidePoint = this;
    }
}

void RagdollGuidePoint::snapControlPointToLimb() {
    startRoutine(snapAfterDelay());
}

engine::Routine RagdollGuidePoint::snapAfterDelay() {
    co_await engine::seconds(delayBeforeSnappingToLimb);
    placeOnLimb();
}

// Does nothing without a control point, which also leaves initialized unset, so handleTouchMoved
// keeps ignoring moves. The references are looked up again here because the delay lies between
// start and this call.
void RagdollGuidePoint::placeOnLimb() {
    engine::Transform* handle = controlPoint.get();
    if (!handle) {
        return;
    }
    originalPosition = handle->position();
    const engine::ConfigurableJoint* limbJoint = joint.get();
    if (const engine::Rigidbody* limb = limbJoint ? limbJoint->connectedBody() : nullptr) {
        // Flagged axes come from the limb, the others from the handle. With only X flagged, a
        // handle at (1, 2, 3) and a limb at (4, 5, 6) give (4, 2, 3).
        originalPosition = snapToOriginal.take(originalPosition, limb->position());
    }
    transform().setPosition(originalPosition);
    // The handle's world position had to be read before this point, because moving the point and
    // zeroing the local offset both can change it.
    handle->setLocalPosition(engine::Vec3(0));
    handle->sceneObject().setActive(true);
    // The handle's body counts only once its object is active.
    initialieReferences();
    initialized = true;
}

void RagdollGuidePoint::updateMass() {
    engine::Rigidbody* body = rb.get();
    // A massWhenTouchLifted of 0 leaves the body's mass untouched in both states, so nothing needs
    // restoring.
    if (massWhenTouchLifted > 0 && body) {
        body->setMass(isTouchDown ? originalMass : massWhenTouchLifted);
    }
}

void RagdollGuidePoint::applyKinematic() {
    if (engine::Rigidbody* body = rb.get()) {
        body->setIsKinematic(isTouchDown || maintainKinematic);
    }
}

void RagdollGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                           engine::Vec3 rawWorldPosition) {
    const engine::Transform* handle = controlPoint.get();
    // The distance is measured from the raw touch, with the ignored axes zeroed in the difference.
    // With a limit of 2, a press 3 units away returns before the base class hears of it, so mass
    // and kinematic state stay as they were. Releases skip this test.
    if (touchDown && touchDistanceToPointToMove > 0 && handle &&
        glm::length(zeroIgnoredAxes(handle->position() - rawWorldPosition)) >
            touchDistanceToPointToMove) {
        return;
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown, rawWorldPosition);
    // After autocompletion a toggle no longer changes the handle's kinematic state or mass.
    if (!autocompleted) {
        applyKinematic();
        updateMass();
    }
}

void RagdollGuidePoint::cancelTouch() {
    GuidePoint::cancelTouch();
    // Unlike applyKinematic, this clears the flag without consulting isTouchDown, and leaves the
    // body alone when maintainKinematic is set.
    if (engine::Rigidbody* body = rb.get(); body && !maintainKinematic) {
        body->setIsKinematic(false);
    }
    updateMass();
}

void RagdollGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (isTouchDown && initialized && !autocompleted) {
        worldTouchPosition = worldPosition;
    }
}

engine::Vec3 RagdollGuidePoint::snapToBounds(engine::Vec3 p) {
    const engine::Transform* handle = controlPoint.get();
    if (!handle) {
        return p;
    }
    engine::Vec3 current = handle->position();
    engine::Vec3 direction = p - current;
    float moved = glm::length(direction);
    // A ray without a length or a direction looks nowhere: nothing to refuse.
    if (!(impenetrableObstacleRaycastLength > 0) || !(moved > 0) || !std::isfinite(moved)) {
        return p;
    }
    // The ray length is fixed, not the length of the move: with 1.5 units of ray, a 0.1 unit move
    // towards an obstacle 1.2 units ahead is already refused. Dividing by moved gives a unit
    // direction, which the test above makes possible by rejecting zero, NaN and infinite lengths.
    bool blocked = world()
                       .service<engine::PhysicsWorld>()
                       .raycast(current, direction / moved, impenetrableObstacleRaycastLength,
                                static_cast<uint32_t>(impenetrableLayerMasks))
                       .has_value();
    return blocked ? current : p;
}

void RagdollGuidePoint::fixedUpdate() {
    engine::Rigidbody* body = rb.get();
    if (!isTouchDown || !body) {
        return;
    }
    engine::Vec3 position = body->position();
    engine::Vec3 wanted = maintainOriginalPositionWhenTouchDown.take(position, originalPosition);
    if (wanted != position) {
        // Halving the gap each step eases the handle back instead of jumping: held at 0 and
        // starting from 4, an axis goes to 2, 1, then 0.5 if nothing else moves it. Axes that are
        // not held have equal values on both sides and stay put.
        body->setPosition(engine::math::lerp(position, wanted, kMaintainFactor));
    }
}

float RagdollGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    RagdollGuidePointProgressProviderBehavior* behaviour = progressBehavior.get();
    return behaviour ? behaviour->getGuidePointSpriteScaleForProgress(progress)
                     : GuidePoint::getGuidePointSpriteScaleForProgress(progress);
}

float RagdollGuidePoint::getProgress() {
    RagdollGuidePointProgressProviderBehavior* behaviour = progressBehavior.get();
    return behaviour ? behaviour->getProgress() : GuidePoint::getProgress();
}

bool RagdollGuidePoint::canAutocomplete() {
    RagdollGuidePointProgressProviderBehavior* behaviour = progressBehavior.get();
    return behaviour ? behaviour->canAutocomplete() : GuidePoint::canAutocomplete();
}

bool RagdollGuidePoint::autocomplete(float duration) {
    // There is no base class fallback here, unlike in the three queries above.
    RagdollGuidePointProgressProviderBehavior* behaviour = progressBehavior.get();
    return behaviour && behaviour->autocomplete(duration);
}

void RagdollGuidePoint::describe(engine::TypeBuilder<RagdollGuidePoint>& type) {
    using P = RagdollGuidePoint;
    type.field("rb", &P::rb)
        .field("joint", &P::joint)
        .field("originalPosition", &P::originalPosition)
        .field("snapToOriginal", &P::snapToOriginal)
        .field("maintainOriginalPositionWhenTouchDown", &P::maintainOriginalPositionWhenTouchDown)
        .field("touchDistanceToPointToMove", &P::touchDistanceToPointToMove)
        .field("impenetrableLayerMasks", &P::impenetrableLayerMasks)
        .field("progressBehavior", &P::progressBehavior)
        .field("impenetrableObstacleRaycastLength", &P::impenetrableObstacleRaycastLength)
        .field("massWhenTouchLifted", &P::massWhenTouchLifted)
        .field("originalMass", &P::originalMass)
        .field("maintainKinematic", &P::maintainKinematic)
        .field("delayBeforeSnappingToLimb", &P::delayBeforeSnappingToLimb);
    type.method("updateMass", &P::updateMass)
        .method("snapControlPointToLimb", &P::snapControlPointToLimb);
}

}  // namespace posegame
