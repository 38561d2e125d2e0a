#pragma once
// Ragdoll progress from the VicinityProgressProvider on the same object. Solving carries the
// limb to the target: the touch is cancelled, the handle becomes kinematic and is tweened to
// the target over the given time, then frozen on x and z and marked solved; once. No feedback
// is played. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"
#include "gameplay/progress/VicinityProgressProvider.h"

namespace posegame {

class RagdollVicinityProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    /// Found on the same object when created.
    engine::Ref<VicinityProgressProvider> progressProvider;
    bool autocompleting = false;

    void awake() override;
    float getProgress() override;
    /// Once: starts the tween of the handle (a point without a handle or a provider, whose
    /// target is unknown, is left alone); true when it started.
    bool autocomplete(float duration) override;

    static void describe(engine::TypeBuilder<RagdollVicinityProgressProviderBehavior>& type);

private:
    /// The provider's target, with its ignored axes at the handle's own coordinates.
    engine::Vec3 targetFor(const engine::Transform& handle) const;
    void holdAtTarget();
};

}  // namespace posegame
