#pragma once
// Ties the bone tracks of a set of clips to the transforms below an animated object and
// writes poses to them. Owned by an Animator or an Animation and rebuilt whenever their
// clips change; holds the bones through Refs, so a destroyed bone is skipped. Main thread.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class BoneBindings {
public:
    enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

    struct BonePose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        uint8_t channels = 0;  // the channels a sample or blend has set
    };
    using Pose = std::vector<BonePose>;

    /// Binds every track of `clips` (but the root track "") to the transform at its path
    /// below `root`. A missing bone throws ContentError naming the clip's file, the
    /// track and the path, and leaves the bindings as they were.
    void bind(Transform& root, const std::vector<std::shared_ptr<const AnimationClip>>& clips);
    void clear();
    int boneCount() const { return static_cast<int>(bones_.size()); }

    /// The bones' local values when they were bound, no channel marked.
    const Pose& restPose() const { return rest_; }
    /// Sets in `pose` the channels `clip` animates to their values at `time` seconds.
    void sample(const AnimationClip& clip, float time, Pose& pose) const;
    /// Cross-fade: moves `pose` towards `other` by `weight` on the channels either has set.
    static void mix(Pose& pose, const Pose& other, float weight);
    /// Layering: moves `pose` towards `other` by `weight` on the channels `other` has set.
    static void overlay(Pose& pose, const Pose& other, float weight);
    /// Writes `pose` to every bound channel of every bone still alive.
    void apply(const Pose& pose) const;

private:
    struct Bone {
        Ref<Transform> transform;
        uint8_t channels = 0;  // channels some clip animates
    };

    std::vector<Bone> bones_;
    Pose rest_;
    /// For each clip, the bone index of each of its tracks (-1 for the root track).
    std::unordered_map<const AnimationClip*, std::vector<int>> trackBones_;
};

}  // namespace engine
