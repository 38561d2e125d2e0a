/*
 * Works out one fixed step of velocity changes for a ragdoll on a scratch copy of its bodies. step
 * reads the dynamic bodies, lets pin and then turn alter the copied velocities, and write hands
 * back those that changed. Pins must come first, because turn takes the velocities they leave as
 * the baseline for keeping momentum. The scratch arrays are indexed by muscle, and the limb sums
 * rely on parents standing before their children.
 */
#include "engine/puppet/PuppetDrive.h"

#include "engine/ik/IkWeight.h"
#include "engine/puppet/PuppetMuscle.h"

#include <cmath>

namespace engine {

namespace {

/// The rotation `q` as a vector: its axis scaled by its angle in radians (shortest way).
Vec3 rotationVector(Quat q) {
    // q and -q are the same rotation; w >= 0 picks the one of at most 180 degrees.
    if (q.w < 0) {
        q = -q;
    }
    Vec3 axis(q.x, q.y, q.z);
    float sine = glm::length(axis);
    // For a tiny angle a, sin(a/2) is about a/2, so doubling the vector part gives the angle
    // without dividing by almost zero.
    if (sine < 1e-6f) {
        return axis * 2.0f;
    }
    return axis * (2.0f * std::atan2(sine, q.w) / sine);
}

}  // namespace

void PuppetDrive::step(std::vector<PuppetMuscle>& muscles, Weights weights, float dt) {
    // The negated test also turns away a NaN dt; pin divides by dt.
    if (!(dt > 0)) {
        return;
    }
    if (muscles.size() != count_) {
        findLimbs(muscles);
    }
    read(muscles);
    if (weights.pin > 0) {
        pin(muscles, weights.pin, dt);
    }
    if (weights.muscle > 0 && weights.spring > 0) {
        turn(muscles, weights, dt);
    }
    write();
}

void PuppetDrive::findLimbs(const std::vector<PuppetMuscle>& muscles) {
    count_ = muscles.size();
    belowJoint_.assign(count_ * count_, false);
    for (size_t muscle = 0; muscle < count_; ++muscle) {
        // Climbs to the root and marks the muscle under itself too: in a chain 0, 1, 2, muscle 2
        // is marked in rows 2, 1 and 0.
        for (int above = static_cast<int>(muscle); above >= 0; above = muscles[above].parent_) {
            belowJoint_[above * count_ + muscle] = true;
        }
    }
}

void PuppetDrive::read(std::vector<PuppetMuscle>& muscles) {
    bodies_.resize(muscles.size());
    for (size_t i = 0; i < muscles.size(); ++i) {
        Body& body = bodies_[i];
        Rigidbody* rigidbody = muscles[i].rigidbody.get();
        bool dynamic = rigidbody && rigidbody->isActiveAndEnabled() && !rigidbody->isKinematic();
        // A null pointer marks the entry as left out. Its other values are then stale, so later
        // passes must test the pointer before using them.
        body.rigidbody = dynamic ? rigidbody : nullptr;
        if (!dynamic) {
            continue;
        }
        body.position = rigidbody->position();
        body.rotation = rigidbody->rotation();
        // Pins and inertia work on the centre of mass, while joints pivot at the position.
        body.centre = body.position + body.rotation * muscles[i].centerOffset_;
        body.velocity = body.startVelocity = rigidbody->velocity();
        body.angularVelocity = body.startAngularVelocity = rigidbody->angularVelocity();
    }
}

void PuppetDrive::pin(const std::vector<PuppetMuscle>& muscles, float weight, float dt) {
    for (size_t i = 0; i < muscles.size(); ++i) {
        Body& body = bodies_[i];
        const PuppetMuscle& muscle = muscles[i];
        float share = weight * clampIkWeight(muscle.pinWeight);
        if (!body.rigidbody || share <= 0) {
            continue;
        }
        Vec3 goal = muscle.targetPosition_ + muscle.targetRotation_ * muscle.centerOffset_;
        // The velocity that lands on the goal in one step, taken by the pin's share.
        body.velocity += share * ((goal - body.centre) / dt - body.velocity);
    }
}

void PuppetDrive::turn(const std::vector<PuppetMuscle>& muscles, const Weights& weights, float dt) {
    float stiffness = weights.spring;
    // Critical damping for unit inertia. With spring 100 and dt 0.02 it is 20, and the denominator
    // is 1 + 0.4 + 0.04 = 1.44; a joint at rest with an error of 0.1 rad then gets 0.2 / 1.44,
    // about 0.14 rad/s.
    float damping = 2.0f * std::sqrt(stiffness);
    float denominator = 1.0f + dt * damping + dt * dt * stiffness;
    for (Body& body : bodies_) {
        body.pinnedVelocity = body.velocity;
    }
    // Once per step is enough, as the turns change velocities but no positions or rotations.
    measureLimbs(muscles);
    for (size_t i = 0; i < muscles.size(); ++i) {
        const PuppetMuscle& muscle = muscles[i];
        int p = muscle.parent_;
        if (p < 0 || !bodies_[i].rigidbody || !bodies_[p].rigidbody) {
            continue;
        }
        // References, not copies: each joint sees the spins that the joints before it left behind.
        const Body& child = bodies_[i];
        const Body& parent = bodies_[p];
        // The goal is relative to the parent, then applied to where the parent's body is now, so a
        // tilted ragdoll takes the pose without being turned upright.
        Quat jointGoal = glm::inverse(muscles[p].targetRotation_) * muscle.targetRotation_;
        Quat wanted = parent.rotation * jointGoal;
        Vec3 error = rotationVector(wanted * glm::inverse(child.rotation));
        Vec3 relative = child.angularVelocity - parent.angularVelocity;
        // Implicit spring: the relative spin after the step, solved with the step's own spring.
        Vec3 next = (relative + dt * stiffness * error) / denominator;
        turnJoint(muscles, i, weights.muscle * (next - relative));
    }
    // Muscles are inner forces: whatever momentum the turns moved goes back evenly.
    Vec3 momentum(0);
    float mass = 0;
    for (size_t i = 0; i < muscles.size(); ++i) {
        if (bodies_[i].rigidbody) {
            momentum += muscles[i].mass_ * (bodies_[i].velocity - bodies_[i].pinnedVelocity);
            mass += muscles[i].mass_;
        }
    }
    // Taking the same velocity from each dynamic body restores the total linear momentum and keeps
    // their motion relative to each other. The division runs only where at least one dynamic body
    // was summed.
    for (Body& body : bodies_) {
        if (body.rigidbody) {
            body.velocity -= momentum / mass;
        }
    }
}

void PuppetDrive::turnJoint(const std::vector<PuppetMuscle>& muscles, size_t joint, Vec3 change) {
    // The limb below the joint and the rest of the body, each as one rigid piece about the
    // joint's pivot (the child bone's origin), turn against each other by one impulse.
    Vec3 pivot = bodies_[joint].position;
    glm::mat3 limbInverse = glm::inverse(limbs_[joint].about(pivot));
    // The rest holds at least the dynamic parent, since turn skips joints without one.
    glm::mat3 restInverse = glm::inverse((whole_ - limbs_[joint]).about(pivot));
    // Both pieces take this impulse with opposite signs, so limbTurn - restTurn comes out as
    // exactly `change`.
    Vec3 impulse = glm::inverse(limbInverse + restInverse) * change;
    Vec3 limbTurn = limbInverse * impulse;
    Vec3 restTurn = -(restInverse * impulse);
    for (size_t i = 0; i < muscles.size(); ++i) {
        Body& body = bodies_[i];
        if (body.rigidbody) {
            Vec3 turn = inLimb(i, joint) ? limbTurn : restTurn;
            body.angularVelocity += turn;
            // A turn about the pivot also carries the centres around it; spin alone would pull the
            // bodies apart at the joint.
            body.velocity += glm::cross(turn, body.centre - pivot);
        }
    }
}

void PuppetDrive::measureLimbs(const std::vector<PuppetMuscle>& muscles) {
    // Muscles without a dynamic body keep zero moments, but still pass their children's sums
    // upwards.
    limbs_.assign(muscles.size(), Mass{});
    for (size_t i = 0; i < muscles.size(); ++i) {
        if (bodies_[i].rigidbody) {
            limbs_[i] = Mass::of(muscles[i], bodies_[i].rotation, bodies_[i].centre);
        }
    }
    // Parents come before their children: summing backwards gathers every limb.
    for (size_t i = muscles.size(); i-- > 1;) {
        if (int parent = muscles[i].parent_; parent >= 0) {
            limbs_[parent] += limbs_[i];
        }
    }
    // The root is above all other muscles, so its limb is the whole body.
    whole_ = limbs_.empty() ? Mass{} : limbs_.front();
}

PuppetDrive::Mass PuppetDrive::Mass::of(const PuppetMuscle& muscle, Quat rotation, Vec3 centre) {
    // A capsule as a solid cylinder about its centre.
    Vec3 axis = rotation * muscle.axis_;
    float mass = muscle.mass_;
    float radius = muscle.radius_;
    // For 4 kg, radius 0.08 and length 0.4, along is 0.0128 and across about 0.06 kg m², so a limb
    // spins far more easily about its own axis.
    float along = mass * radius * radius / 2;
    float across = mass * (3 * radius * radius + muscle.length_ * muscle.length_) / 12;
    Mass moments;
    moments.mass = mass;
    moments.first = mass * centre;
    moments.second = mass * glm::outerProduct(centre, centre);
    // Starts with `across` on all axes, then corrects the part along the bone.
    moments.inertia = glm::mat3(across) + (along - across) * glm::outerProduct(axis, axis);
    return moments;
}

glm::mat3 PuppetDrive::Mass::about(Vec3 pivot) const {
    // Parallel axes: the sum of m (|c - p|² I - (c - p)(c - p)ᵀ) over the parts, from the sums.
    float trace = second[0][0] + second[1][1] + second[2][2];
    // The trace is the sum of m |c|², which makes this the sum of m |c - p|².
    float square = trace - 2 * glm::dot(first, pivot) + mass * glm::dot(pivot, pivot);
    glm::mat3 outer = second - glm::outerProduct(first, pivot) - glm::outerProduct(pivot, first) +
                      mass * glm::outerProduct(pivot, pivot);
    return inertia + glm::mat3(square) - outer;
}

void PuppetDrive::write() {
    for (Body& body : bodies_) {
        if (!body.rigidbody) {
            continue;
        }
        // Compared with the value read at the start, so a body that neither pins nor muscles
        // changed isn't written.
        if (body.velocity != body.startVelocity) {
            body.rigidbody->setVelocity(body.velocity);
        }
        if (body.angularVelocity != body.startAngularVelocity) {
            body.rigidbody->setAngularVelocity(body.angularVelocity);
        }
    }
}

}  // namespace engine
