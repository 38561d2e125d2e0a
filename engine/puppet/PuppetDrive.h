#pragma once
// The pins and muscles of an Active Puppet for one fixed step, applied as velocity changes
// before the physics step. Owned by its Puppet; called from the puppet's fixedUpdate. Main
// thread.
//
// Pins pull each dynamic body's centre towards where the animated pose puts it. Muscles turn
// each joint towards its animated rotation: the limb below the joint and the rest of the body
// turn against each other about the joint as two rigid pieces (an inner impulse, so momentum
// is kept), by an implicit, critically damped spring, so that any stiffness stays stable.

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {

class PuppetMuscle;

class PuppetDrive {
public:
    struct Weights {
        float pin = 0;     // 0..1, times each muscle's own pin weight
        float muscle = 0;  // 0..1
        float spring = 0;  // 1/s² per radian, >= 0
    };

    /// One step of `dt` seconds on the muscles' dynamic bodies (kinematic or missing ones are
    /// left out, and so are joints to them).
    void step(std::vector<PuppetMuscle>& muscles, Weights weights, float dt);

private:
    struct Body {
        Rigidbody* rigidbody = nullptr;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 centre{0};
        Vec3 velocity{0};
        Vec3 angularVelocity{0};
        Vec3 startVelocity{0};
        Vec3 startAngularVelocity{0};
        Vec3 pinnedVelocity{0};  // after the pins, before the muscles
    };

    /// Mass moments of a set of muscles in world space, summed: enough for their inertia
    /// about any point as one rigid piece.
    struct Mass {
        float mass = 0;
        Vec3 first{0};         // sum of m c
        glm::mat3 second{0};   // sum of m c cᵀ
        glm::mat3 inertia{0};  // sum of each part's inertia about its own centre
        static Mass of(const PuppetMuscle& muscle, Quat rotation, Vec3 centre);
        Mass& operator+=(const Mass& other) {
            mass += other.mass;
            first += other.first;
            second += other.second;
            inertia += other.inertia;
            return *this;
        }
        Mass operator-(const Mass& other) const {
            Mass result = *this;
            result.mass -= other.mass;
            result.first -= other.first;
            result.second -= other.second;
            result.inertia -= other.inertia;
            return result;
        }
        /// The inertia tensor about world point `pivot`.
        glm::mat3 about(Vec3 pivot) const;
    };

    void read(std::vector<PuppetMuscle>& muscles);
    void findLimbs(const std::vector<PuppetMuscle>& muscles);
    void measureLimbs(const std::vector<PuppetMuscle>& muscles);
    void pin(const std::vector<PuppetMuscle>& muscles, float weight, float dt);
    void turn(const std::vector<PuppetMuscle>& muscles, const Weights& weights, float dt);
    void turnJoint(const std::vector<PuppetMuscle>& muscles, size_t joint, Vec3 change);
    void write();
    bool inLimb(size_t muscle, size_t joint) const { return belowJoint_[joint * count_ + muscle]; }

    std::vector<Body> bodies_;      // scratch, one per muscle
    std::vector<Mass> limbs_;       // each muscle's limb: it and every muscle below it
    Mass whole_;                    // every dynamic muscle
    std::vector<bool> belowJoint_;  // [joint][muscle]: the muscle hangs below the joint's muscle
    size_t count_ = 0;
};

}  // namespace engine
