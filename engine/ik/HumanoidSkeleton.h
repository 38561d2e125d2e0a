#pragma once
// Builds a humanoid bone tree with the conventional names IkBody::bindBones looks for, in
// standard proportions: about 1.7 m tall, feet on the root's origin, facing +Z, arms held out
// sideways (a T pose), every local rotation the identity. For tests, benchmarks and the
// character template; main thread.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <string>
#include <string_view>

namespace engine {

class HumanoidSkeleton {
public:
    static constexpr float kUpperArmLength = 0.28f;
    static constexpr float kForearmLength = 0.26f;
    static constexpr float kThighLength = 0.42f;
    static constexpr float kCalfLength = 0.40f;

    /// A new object `name` under `parent` (nullptr: a scene root) with the bones below it:
    /// Hips > Spine > Chest > Neck > Head, Chest > Left/RightShoulder > ...UpperArm >
    /// ...Forearm > ...Hand, Hips > Left/RightThigh > ...Calf > ...Foot.
    static SceneObject& build(World& world, std::string name = "Humanoid",
                              Transform* parent = nullptr);

    /// The first bone below `root` (depth first) named `name`, or named with a rig prefix
    /// ("mixamo:Hips" for "Hips"); nullptr when there is none.
    static Transform* findBone(const Transform& root, std::string_view name);
};

}  // namespace engine
