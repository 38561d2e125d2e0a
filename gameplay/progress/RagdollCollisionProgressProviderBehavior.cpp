/*
 * Solves a ragdoll guide point by waiting and testing, without moving the limb. autocomplete
 * accepts a request and starts finishAfterSettling, which reads getProgress after the wait and, on
 * 0, may call holdLimb before marking the point solved. `autocompleting` is set only while an
 * attempt waits.
 */
#include "gameplay/progress/RagdollCollisionProgressProviderBehavior.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"

namespace posegame {

void RagdollCollisionProgressProviderBehavior::awake() {
    collisionTriggerProgressProvider = getComponent<CollisionTriggerProgressProvider>();
}

float RagdollCollisionProgressProviderBehavior::getProgress() {
    CollisionTriggerProgressProvider* provider = collisionTriggerProgressProvider.get();
    return provider ? provider->getProgress() : 1.0f;
}

bool RagdollCollisionProgressProviderBehavior::autocomplete(float) {
    const RagdollGuidePoint* point = guidePoint.get();
    // canAutocomplete is true for this class whatever the point's state, so the real refusals
    // happen here.
    if (!point || point->autocompleted || !point->allowAutocomplete || autocompleting) {
        return false;
    }
    autocompleting = true;
    startRoutine(finishAfterSettling());
    return true;
}

engine::Routine RagdollCollisionProgressProviderBehavior::finishAfterSettling() {
    co_await engine::seconds(kSettleSeconds);
    // Cleared before the test, so an attempt that ends unsolved can be requested again.
    autocompleting = false;
    RagdollGuidePoint* point = guidePoint.get();
    // Without a provider getProgress returns 1, so such a point is not solved here.
    if (!point || getProgress() != 0) {
        co_return;
    }
    if (increaseMassAndImmobilizeWhenAutocompleted) {
        holdLimb();
    }
    point->triggerVibrationFeedbackForAutocompletion();
    point->autocompleted = true;
}

// Needs a linked guidePoint, which finishAfterSettling has just checked.
void RagdollCollisionProgressProviderBehavior::holdLimb() {
    RagdollGuidePoint& point = *guidePoint;
    if (const engine::ConfigurableJoint* joint = point.joint.get()) {
        if (engine::Rigidbody* limb = joint->connectedBody()) {
            // Scales the current mass, so a second run would compound it: 2 becomes 20, then 200.
            limb->setMass(limb->mass() * kSolvedMassFactor);
        }
    }
    if (engine::Rigidbody* body = point.rb.get()) {
        // The OR keeps constraints already set; y is left as it was.
        body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezePositionX |
                             engine::RigidbodyConstraints::FreezePositionZ);
        body->setIsKinematic(false);
    }
}

void RagdollCollisionProgressProviderBehavior::describe(
    engine::TypeBuilder<RagdollCollisionProgressProviderBehavior>& type) {
    using B = RagdollCollisionProgressProviderBehavior;
    type.field("increaseMassAndImmobilizeWhenAutocompleted",
               &B::increaseMassAndImmobilizeWhenAutocompleted)
        .field("collisionTriggerProgressProvider", &B::collisionTriggerProgressProvider)
        .field("autocompleting", &B::autocompleting);
}

}  // namespace posegame
