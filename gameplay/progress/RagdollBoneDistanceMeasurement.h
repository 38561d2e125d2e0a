#pragma once
// A probe on a ragdoll bone: each frame `distance` is the bone's distance from its parent's
// origin (the length of its local position, in the parent's space). Nothing in the game reads
// it; it is there to be watched. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RagdollBoneDistanceMeasurement : public engine::Behaviour {
public:
    float distance = 0;
    /// Kept for the templates that set it; not read.
    engine::Ref<engine::Transform> parent;

    void update() override { distance = glm::length(transform().localPosition()); }

    static void describe(engine::TypeBuilder<RagdollBoneDistanceMeasurement>& type) {
        type.field("distance", &RagdollBoneDistanceMeasurement::distance)
            .field("parent", &RagdollBoneDistanceMeasurement::parent);
    }
};

}  // namespace posegame
