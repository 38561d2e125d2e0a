/*
 * Takes progress from a path provider and solves the point by releasing the limb, all within the
 * one call to autocomplete, so the duration is ignored.
 */
#include "gameplay/progress/RagdollPathProgressProviderBehavior.h"

#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"

namespace posegame {

void RagdollPathProgressProviderBehavior::awake() {
    progressProvider = getComponent<PathProgressProvider>();
}

float RagdollPathProgressProviderBehavior::getProgress() {
    PathProgressProvider* provider = progressProvider.get();
    return provider ? provider->getProgress() : 1.0f;
}

bool RagdollPathProgressProviderBehavior::autocomplete(float) {
    RagdollGuidePoint* point = guidePoint.get();
    if (!point || autocompleting || point->autocompleted) {
        return false;
    }
    // Nothing in this class clears the flag again, so it works as a latch and a second request is
    // refused.
    autocompleting = true;
    point->cancelTouch();
    // A point without a joint has nothing to release but still counts as solved.
    if (engine::ConfigurableJoint* joint = point->joint.get()) {
        world().destroy(*joint);
    }
    point->autocompleted = true;
    point->triggerVibrationFeedbackForAutocompletion();
    return true;
}

void RagdollPathProgressProviderBehavior::describe(
    engine::TypeBuilder<RagdollPathProgressProviderBehavior>& type) {
    type.field("progressProvider", &RagdollPathProgressProviderBehavior::progressProvider)
        .field("autocompleting", &RagdollPathProgressProviderBehavior::autocompleting);
}

}  // namespace posegame
