#pragma once
// What a ragdoll guide point delegates: its progress, its hint circle's scale and how it is
// solved automatically. Placed on the point or below it (two levels, inactive ones included);
// the point links itself as `guidePoint` when it starts. This base measures nothing (progress 1)
// and solves nothing; the subclasses read a provider on their own object. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RagdollGuidePoint;

class RagdollGuidePointProgressProviderBehavior : public engine::Behaviour {
public:
    /// The point served; set by the point when it starts.
    engine::Ref<RagdollGuidePoint> guidePoint;

    /// True while the point is not touched.
    virtual bool canAutocomplete();
    /// 1 from progress 0.25 up, shrinking linearly to 0.65 at the goal.
    virtual float getGuidePointSpriteScaleForProgress(float progress);
    virtual float getProgress() { return 1; }
    /// Starts solving the point over `duration` seconds; true when solving started. The base
    /// solves nothing.
    virtual bool autocomplete(float duration) { return false; }

    static void describe(engine::TypeBuilder<RagdollGuidePointProgressProviderBehavior>& type);
};

}  // namespace posegame
