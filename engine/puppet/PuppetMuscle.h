#pragma once
// One simulated part of a Puppet: a capsule body joined to its parent muscle's, following one
// bone of the animated skeleton. Owned by its Puppet, which builds its muscles once; game code
// reads them and writes their pin weights. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PuppetMuscle {
public:
    /// The bone this muscle follows and, through the puppet's mapping, moves.
    Ref<Transform> target;
    Ref<Rigidbody> rigidbody;
    /// Ties this muscle's body to its parent's at the bone's origin; empty for the root.
    Ref<ConfigurableJoint> joint;
    /// 0..1 (clamped when used): this muscle's share of the puppet's pinWeight.
    float pinWeight = 1;

    /// Index of the parent muscle in the puppet's list, -1 for the root (always the first).
    int parent() const { return parent_; }
    /// Centre of the capsule (and of mass) from the bone's origin, in the bone's axes, metres.
    Vec3 centerOffset() const { return centerOffset_; }

private:
    friend class Puppet;
    friend class PuppetRig;
    friend class PuppetDrive;

    int parent_ = -1;
    Vec3 centerOffset_{0};
    float mass_ = 1;
    // The capsule, for the muscles' inertia: unit axis in the bone's axes, world sizes.
    Vec3 axis_{0, 1, 0};
    float radius_ = 0;
    float length_ = 0;
    // The bone's animated pose as the last Puppets phase found it (before mapping).
    Vec3 targetPosition_{0};
    Quat targetRotation_{1, 0, 0, 0};
    Vec3 animatedLocalPosition_{0};
    Quat animatedLocalRotation_{1, 0, 0, 0};
    // What the mapping wrote, so that only untouched values are put back.
    Vec3 writtenLocalPosition_{0};
    Quat writtenLocalRotation_{1, 0, 0, 0};
    bool mapped_ = false;
};

}  // namespace engine
