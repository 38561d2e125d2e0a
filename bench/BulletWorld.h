#pragma once
// The raw Bullet world the physics benchmarks measure our layers against: a dynamics world
// with the settings our physics layer gives every body (friction, sleep thresholds, damping
// per 0.02 s step), owning the bodies and constraints added to it.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace bench {

class BulletWorld {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kFriction = 0.6f;
    static constexpr float kSleepThreshold = 0.1f;

    /// Bullet damping for a per-second drag applied over steps of kStep.
    static float damping(float drag) { return 1 - std::pow(1 - drag * kStep, 1 / kStep); }

    BulletWorld()
        : dispatcher_(&configuration_),
          dynamics_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        dynamics_.setGravity(btVector3(0, -9.81f, 0));
    }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld() {
        for (auto& constraint : constraints_) {
            dynamics_.removeConstraint(constraint.get());
        }
        for (auto& body : bodies_) {
            dynamics_.removeRigidBody(body.get());
        }
    }

    /// A body of `mass` (0: static) with the layer's settings; `angularDrag` and `drag` per
    /// second as the layer's Rigidbody has them (0.05 and 0 by default).
    btRigidBody& addBody(btCollisionShape& shape, float mass, const btTransform& pose,
                         float angularDrag = 0.05f, float drag = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = kFriction;
        info.m_linearSleepingThreshold = kSleepThreshold;
        info.m_angularSleepingThreshold = kSleepThreshold;
        info.m_angularDamping = damping(angularDrag);
        info.m_linearDamping = damping(drag);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        dynamics_.addRigidBody(bodies_.back().get());
        return *bodies_.back();
    }
    /// Adds `constraint` with collisions between its two bodies off.
    template <class C>
    C& addConstraint(std::unique_ptr<C> constraint) {
        C& added = *constraint;
        dynamics_.addConstraint(&added, true);
        constraints_.push_back(std::move(constraint));
        return added;
    }
    void step() { dynamics_.stepSimulation(kStep, 0, kStep); }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
};

}  // namespace bench
