/*
 * Tests the distance between a hand and a target each frame and, on the first hit, hands over to
 * pickUp, which attaches the object and sets pickedUp. That flag ends the checks from then on.
 * Missing references are reported once at start, and update then simply does nothing.
 */
#include "gameplay/guidepoints/components/PickUpObjectWhenClose.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void PickUpObjectWhenClose::start() {
    if (!hand) {
        reportMissing(*this, "hand");
    }
    if (!pickedUpObject) {
        reportMissing(*this, "pickedUpObject");
    }
}

void PickUpObjectWhenClose::update() {
    engine::Transform* holder = hand.get();
    engine::Transform* object = pickedUpObject.get();
    // pickedUp is also a described field, so an object configured with it already true is not
    // picked up here.
    if (pickedUp || !holder || !object) {
        return;
    }
    const engine::Transform* vicinity = optionalVicinityTarget.get();
    // The vicinity target replaces the object in the measurement only; the object is still what
    // gets attached.
    engine::Vec3 offset = holder->position() - (vicinity ? vicinity : object)->position();
    if (ignoreX) {
        offset.x = 0;
    }
    if (ignoreY) {
        offset.y = 0;
    }
    if (ignoreZ) {
        offset.z = 0;
    }
    // For an offset of (3, 4, 0) the length is 5, or 3 with ignoreY set. The comparison is strict,
    // so a distance of 0 can't trigger a pickup.
    if (glm::length(offset) < distance) {
        pickUp(*holder, *object);
    }
}

void PickUpObjectWhenClose::pickUp(engine::Transform& holder, engine::Transform& object) {
    // Parenting comes before the pose, so that the world position and rotation set next are final
    // and the local scale is relative to the hand.
    object.setParent(&holder);
    if (const engine::Transform* pose = pickedUpObjectOrientationWhenPickedUp.get()) {
        object.setPositionAndRotation(pose->position(), pose->rotation());
        object.setLocalScale(pose->localScale());
    }
    // Set before the event so that listeners already see the object as picked up.
    pickedUp = true;
    listeners.invoke();
}

void PickUpObjectWhenClose::describe(engine::TypeBuilder<PickUpObjectWhenClose>& type) {
    type.field("hand", &PickUpObjectWhenClose::hand)
        .field("pickedUpObject", &PickUpObjectWhenClose::pickedUpObject)
        .field("optionalVicinityTarget", &PickUpObjectWhenClose::optionalVicinityTarget)
        .field("distance", &PickUpObjectWhenClose::distance)
        .field("pickedUpObjectOrientationWhenPickedUp",
               &PickUpObjectWhenClose::pickedUpObjectOrientationWhenPickedUp)
        .field("pickedUp", &PickUpObjectWhenClose::pickedUp)
        .field("listeners", &PickUpObjectWhenClose::listeners)
        .field("ignoreX", &PickUpObjectWhenClose::ignoreX)
        .field("ignoreY", &PickUpObjectWhenClose::ignoreY)
        .field("ignoreZ", &PickUpObjectWhenClose::ignoreZ);
}

}  // namespace posegame
