#pragma once
// Ragdoll progress from the CollisionTriggerProgressProvider on the same object: 0 while the
// limb is inside the trigger volume, 1 outside. Solving waits 1 s and then holds the limb
// there (heavier, its handle frozen on x and z) only if it is still inside; otherwise a later
// request tries again. Main thread; the wait is a routine of this component.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/progress/CollisionTriggerProgressProvider.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"

namespace posegame {

class RagdollCollisionProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
public:
    /// Seconds between a request and the test that solves the point.
    static constexpr float kSettleSeconds = 1;
    /// The limb's body takes this many times its mass when solved.
    static constexpr float kSolvedMassFactor = 10;

    bool increaseMassAndImmobilizeWhenAutocompleted = true;
    /// Found on the same object when created.
    engine::Ref<CollisionTriggerProgressProvider> collisionTriggerProgressProvider;
    /// An attempt is waiting.
    bool autocompleting = false;

    void awake() override;
    bool canAutocomplete() override { return true; }
    float getGuidePointSpriteScaleForProgress(float) override { return 1; }
    float getProgress() override;
    /// Starts an attempt (the duration is not used); true when one started.
    bool autocomplete(float duration) override;

    static void describe(engine::TypeBuilder<RagdollCollisionProgressProviderBehavior>& type);

private:
    engine::Routine finishAfterSettling();
    void holdLimb();
};

}  // namespace posegame
