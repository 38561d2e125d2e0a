/*
 * Copies the enabled parts of one transform to another on each update, through a virtual method
 * that a derived class can replace without touching the update itself.
 */
#include "gameplay/rigs/SyncTransforms.h"

namespace posegame {

void SyncTransforms::update() {
    syncTransforms();
}

void SyncTransforms::syncTransforms() {
    engine::Transform* source = from.get();
    engine::Transform* follower = to.get();
    if (!source || !follower) {
        return;
    }
    if (position) {
        follower->setPosition(source->position());
    }
    if (rotation) {
        follower->setRotation(source->rotation());
    }
    // Local scale ignores the parents: a copied scale of 2 under a parent scaled by 3 gives a
    // world size of 6, whatever the source's own world size is.
    if (scale) {
        follower->setLocalScale(source->localScale());
    }
}

void SyncTransforms::describe(engine::TypeBuilder<SyncTransforms>& type) {
    type.field("from", &SyncTransforms::from)
        .field("to", &SyncTransforms::to)
        .field("position", &SyncTransforms::position)
        .field("rotation", &SyncTransforms::rotation)
        .field("scale", &SyncTransforms::scale);
}

}  // namespace posegame
