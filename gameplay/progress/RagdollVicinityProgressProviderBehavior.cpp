/*
 * Takes progress from a vicinity provider and solves the point by tweening its handle to the
 * provider's target. autocomplete checks the links, takes the handle from the player and starts
 * the tween; the tween's completion calls holdAtTarget, which marks the point solved.
 */
#include "gameplay/progress/RagdollVicinityProgressProviderBehavior.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "shell/input/FlagsVector3.h"

namespace posegame {

void RagdollVicinityProgressProviderBehavior::awake() {
    progressProvider = getComponent<VicinityProgressProvider>();
}

float RagdollVicinityProgressProviderBehavior::getProgress() {
    VicinityProgressProvider* provider = progressProvider.get();
    return provider ? provider->getProgress() : 1.0f;
}

engine::Vec3 RagdollVicinityProgressProviderBehavior::targetFor(
    const engine::Transform& handle) const {
    // Dereferenced without a test because autocomplete has already checked the provider.
    const VicinityProgressProvider& provider = *progressProvider;
    FlagsVector3 ignored{provider.ignoreXAxisDistance, provider.ignoreYAxisDistance,
                         provider.ignoreZAxisDistance};
    // getTargetPosition fills ignored axes from the provider's moved object; here they come from
    // the handle, the thing being tweened. With y ignored, target (1,2,3) and handle (4,5,6) give
    // (1,5,3).
    return ignored.take(provider.getTargetPosition(), handle.position());
}

bool RagdollVicinityProgressProviderBehavior::autocomplete(float duration) {
    RagdollGuidePoint* point = guidePoint.get();
    // The target is tested too, because getTargetPosition returns the origin without one and the
    // handle would travel there.
    if (!point || autocompleting || point->autocompleted || !point->controlPoint ||
        !progressProvider || !progressProvider->target) {
        return false;
    }
    autocompleting = true;
    point->cancelTouch();
    // A kinematic body is not driven by forces, so physics does not fight the tween.
    if (engine::Rigidbody* body = point->rb.get()) {
        body->setIsKinematic(true);
    }
    engine::Transform& handle = *point->controlPoint;
    // The component may be gone when the tween ends, so the callback holds a Ref and tests it.
    engine::Ref<RagdollVicinityProgressProviderBehavior> self(this);
    // The destination is computed once, so a target that moves later is not followed.
    engine::tweens::move(world().service<engine::TweenManager>(), handle, targetFor(handle),
                         duration)
        .onComplete([self] {
            if (RagdollVicinityProgressProviderBehavior* behaviour = self.get()) {
                behaviour->holdAtTarget();
            }
        });
    return true;
}

void RagdollVicinityProgressProviderBehavior::holdAtTarget() {
    RagdollGuidePoint* point = guidePoint.get();
    if (!point) {
        return;
    }
    if (engine::Rigidbody* body = point->rb.get()) {
        body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezePositionX |
                             engine::RigidbodyConstraints::FreezePositionZ);
    }
    // Set on arrival only; until then `autocompleting` is what refuses further requests.
    point->autocompleted = true;
}

void RagdollVicinityProgressProviderBehavior::describe(
    engine::TypeBuilder<RagdollVicinityProgressProviderBehavior>& type) {
    type.field("progressProvider", &RagdollVicinityProgressProviderBehavior::progressProvider)
        .field("autocompleting", &RagdollVicinityProgressProviderBehavior::autocompleting);
}

}  // namespace posegame
