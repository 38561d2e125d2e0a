#pragma once
// How a Puppet finds its bones and builds its muscles. Used by Puppet once, when it first
// needs its muscles; main thread.
//
// The humanoid's eleven bones, found depth first below the skeleton's root by the names
// IkBody::bindBones takes (a rig prefix ending in ':' allowed), parents first: Hips, Spine,
// Head, LeftUpperArm, LeftForearm, RightUpperArm, RightForearm, LeftThigh, LeftCalf,
// RightThigh, RightCalf.
//
// Each muscle is an object "<bone> Muscle" in a child "Muscles" of the puppet's object, on the
// puppet's layer, placed at its bone: a Rigidbody, a child "<bone> Capsule" with a
// CapsuleCollider, and for all but the first a ConfigurableJoint at the bone's origin to the
// muscle of the nearest bone above it (linear axes locked, angular ones free). The capsule
// runs from the bone to its first child (a bone without children continues the line from its
// parent as far again), with a radius of a fifth of that length (at least 4 cm); a muscle
// weighs 10 kg per metre of bone, at least 1 kg.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/puppet/PuppetMuscle.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Puppet;

class PuppetRig {
public:
    static constexpr std::array<const char*, 11> kHumanoidBones = {
        "Hips",         "Spine",     "Head",     "LeftUpperArm", "LeftForearm", "RightUpperArm",
        "RightForearm", "LeftThigh", "LeftCalf", "RightThigh",   "RightCalf"};

    /// The humanoid bones below `root`, in the order above; each missing one is logged as an
    /// error naming the puppet and left out.
    static std::vector<Transform*> findHumanoidBones(const Puppet& puppet, const Transform& root);
    /// Muscles for the usable ones of `bones` (nullptr entries, repeats and bones not below
    /// the first are logged as errors and left out), built under `container`.
    static std::vector<PuppetMuscle> build(const Puppet& puppet, std::span<Transform* const> bones,
                                           SceneObject& container);

private:
    static void buildMuscle(PuppetMuscle& muscle, Transform& bone, SceneObject& container,
                            Rigidbody* parentBody);
};

}  // namespace engine
