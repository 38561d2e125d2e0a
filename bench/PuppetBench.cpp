// The cost of the ragdoll kit: one Active humanoid puppet (11 muscles, 10 joints, pinned to its
// standing pose, muscles on, mapped onto its skeleton) on a ground, stepped one fixed step a
// frame through a World, against the same capsules and joints stepped by Bullet directly, with
// the same pins applied by hand. Counter "ratio" = puppet frame time / Bullet step time,
// measured alternately in one run.

#include "engine/core/World.h"
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/puppet/Puppet.h"

#include "bench/BenchTiming.h"
#include "bench/BulletWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kStep = bench::BulletWorld::kStep;
constexpr int kWarmUpSteps = 100;

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

struct PuppetScene {
    PuppetScene() {
        engine::SceneObject& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
        engine::SceneObject& character = engine::HumanoidSkeleton::build(world);
        puppet = &character.addComponent<engine::Puppet>();
        world.step(kStep);
    }
    void step() { world.step(kStep); }

    engine::World world;
    engine::Puppet* puppet = nullptr;
};

/// One muscle as Bullet sees it: its capsule at its centre of mass, and its joint's pivot.
struct MuscleShape {
    Vec3 centre;
    Quat rotation;  // the capsule's Y axis along the bone
    float radius;
    float height;  // between the caps' centres
    float mass;
    int parent;
    Vec3 pivot;  // the bone's origin
};

std::vector<MuscleShape> shapesOf(engine::Puppet& puppet) {
    std::vector<MuscleShape> shapes;
    for (engine::PuppetMuscle& muscle : puppet.muscles()) {
        engine::Rigidbody& body = *muscle.rigidbody;
        engine::Transform& capsuleObject = *body.transform().child(0);
        auto& capsule = *capsuleObject.sceneObject().getComponent<engine::CapsuleCollider>();
        shapes.push_back({capsuleObject.position(), capsuleObject.rotation(), capsule.radius(),
                          capsule.height() - 2 * capsule.radius(), body.mass(), muscle.parent(),
                          body.position()});
    }
    return shapes;
}

struct BulletScene {
    explicit BulletScene(const std::vector<MuscleShape>& muscles)
        : groundShape(btVector3(10, 0.5f, 10)) {
        bullet.addBody(groundShape, 0,
                       btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        for (const MuscleShape& muscle : muscles) {
            shapes.push_back(std::make_unique<btCapsuleShape>(muscle.radius, muscle.height));
            goals.push_back(bt(muscle.centre));
            bodies.push_back(&bullet.addBody(*shapes.back(), muscle.mass,
                                             btTransform(bt(muscle.rotation), bt(muscle.centre))));
        }
        for (size_t i = 0; i < muscles.size(); ++i) {
            if (muscles[i].parent >= 0) {
                join(*bodies[i], *bodies[muscles[i].parent], bt(muscles[i].pivot));
            }
        }
    }
    void join(btRigidBody& child, btRigidBody& parent, btVector3 pivot) {
        btTransform inChild =
            child.getWorldTransform().inverse() * btTransform(btQuaternion::getIdentity(), pivot);
        btTransform inParent =
            parent.getWorldTransform().inverse() * btTransform(btQuaternion::getIdentity(), pivot);
        auto& joint = bullet.addConstraint(
            std::make_unique<btGeneric6DofSpring2Constraint>(child, parent, inChild, inParent));
        for (int axis = 0; axis < 3; ++axis) {
            joint.setLimit(axis, 0, 0);
            joint.setLimit(axis + 3, 1, -1);
        }
    }
    void step() {
        for (size_t i = 0; i < goals.size(); ++i) {
            btRigidBody& body = *bodies[i];
            body.setLinearVelocity((goals[i] - body.getCenterOfMassPosition()) / kStep);
            body.activate();
        }
        bullet.step();
    }

    bench::BulletWorld bullet;
    btBoxShape groundShape;
    std::vector<std::unique_ptr<btCapsuleShape>> shapes;
    std::vector<btRigidBody*> bodies;  // the muscles
    std::vector<btVector3> goals;
};

void BM_PuppetAgainstBullet(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    PuppetScene puppet;
    BulletScene bullet(shapesOf(*puppet.puppet));
    for (int i = 0; i < kWarmUpSteps; ++i) {
        puppet.step();
        bullet.step();
    }
    bench::compareInterleaved(
        state, [&] { puppet.step(); }, [&] { bullet.step(); }, "puppet", "bullet");
    engine::Log::setConsoleEnabled(true);
}

BENCHMARK(BM_PuppetAgainstBullet)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
