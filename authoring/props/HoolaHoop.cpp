/*
 * Steers the hoop's own local transform from two other objects. start() records the reference
 * positions, and update() compares against them to get the turning speed and the shift.
 */
#include "authoring/props/HoolaHoop.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace posegame {
namespace {

/// The hoop sits this fraction of the pivot-to-body direction behind its start.
constexpr float kShift = 0.1f;

}  // namespace

void HoolaHoop::describe(engine::TypeBuilder<HoolaHoop>& type) {
    type.field("pivot", &HoolaHoop::pivot)
        .field("movedObject", &HoolaHoop::movedObject)
        .field("lastMovedObjectPosition", &HoolaHoop::lastMovedObjectPosition)
        .field("lerpMovementMultiplier", &HoolaHoop::lerpMovementMultiplier)
        .field("originalPosition", &HoolaHoop::originalPosition)
        .field("rotate", &HoolaHoop::rotate)
        .field("reposition", &HoolaHoop::reposition);
}

void HoolaHoop::start() {
    originalPosition = transform().localPosition();
    if (const engine::Transform* moved = movedObject.get()) {
        lastMovedObjectPosition = moved->localPosition();
    }
}

void HoolaHoop::update() {
    const engine::Transform* moved = movedObject.get();
    const engine::Transform* centre = pivot.get();
    if (!moved || !centre) {
        return;
    }
    engine::Vec3 movement = moved->localPosition() - lastMovedObjectPosition;
    lastMovedObjectPosition = moved->localPosition();
    engine::Vec3 direction = moved->position() - centre->position();
    // Normalising a zero vector gives no valid direction, so the rotation is left alone when body
    // and pivot coincide.
    if (rotate && glm::length(direction) > 0) {
        engine::Quat facing = engine::math::lookRotation(glm::normalize(direction));
        // With the default multiplier, a movement of 2 turns the hoop a fifth of the way and 10 or
        // more turns it fully; a still body leaves it as it is.
        float t = engine::math::clamp01(glm::length(movement) * lerpMovementMultiplier);
        transform().setLocalRotation(
            glm::normalize(glm::lerp(transform().localRotation(), facing, t)));
    }
    if (reposition) {
        // Measured from the start position, not the current one, so the shift does not add up over
        // frames.
        transform().setLocalPosition(originalPosition - direction * kShift);
    }
}

}  // namespace posegame
