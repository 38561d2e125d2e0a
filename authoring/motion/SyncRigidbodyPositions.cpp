/*
 * Copies the body's position to `to` in each physics step and leaves rotation alone; if either
 * reference is empty, nothing is written.
 */
#include "authoring/motion/SyncRigidbodyPositions.h"

namespace posegame {

void SyncRigidbodyPositions::fixedUpdate() {
    const engine::Rigidbody* body = from.get();
    engine::Transform* synced = to.get();
    if (body && synced) {
        synced->setPosition(body->position());
    }
}

void SyncRigidbodyPositions::describe(engine::TypeBuilder<SyncRigidbodyPositions>& type) {
    type.field("from", &SyncRigidbodyPositions::from).field("to", &SyncRigidbodyPositions::to);
}

}  // namespace posegame
