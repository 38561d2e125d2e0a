/*
 * Adds a small turn to the object's local rotation on update, scaled by the frame time: a frame of
 * 0.02 s turns it by 50 * 0.02 = 1 degree.
 */
#include "meta/items/RotatingItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace posegame {

void RotatingItem::start() {
    if (rotationNormal == engine::Vec3(0)) {
        rotationNormal = engine::Vec3(0, 1, 0);
    }
}

void RotatingItem::update() {
    engine::Transform& own = transform();
    float degrees = kDegreesPerSecond * time().deltaTime();
    // The new turn is multiplied on the right, so it is about the object's own axis as currently
    // rotated.
    own.setLocalRotation(
        own.localRotation() *
        engine::math::angleAxis(degrees, engine::math::normalizedOrZero(rotationNormal)));
}

}  // namespace posegame
