#pragma once
// Ragdoll progress from the PathProgressProvider on the same object. Solving lets the limb go:
// the touch is cancelled and the handle's joint destroyed, so the limb falls free, once.
// Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/PathProgressProvider.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"

namespace posegame {

class RagdollPathProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    /// Found on the same object when created.
    engine::Ref<PathProgressProvider> progressProvider;
    bool autocompleting = false;

    void awake() override;
    float getProgress() override;
    /// Once: releases the limb and marks the point solved; true when it did.
    bool autocomplete(float duration) override;

    static void describe(engine::TypeBuilder<RagdollPathProgressProviderBehavior>& type);
};

}  // namespace posegame
