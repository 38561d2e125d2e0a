// The cost of our physics layer: one scene (a ground, 200 resting boxes, 50 spheres driven in
// circles) stepped through a World with its PhysicsWorld, and the same scene stepped by Bullet
// directly. Counter "ratio" = layer time / Bullet time per step, measured alternately in one
// run.

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "bench/BenchTiming.h"
#include "bench/BulletWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec3;

// Taken from the Bullet side, so both scenes advance by the same amount in each step.
constexpr float kStep = bench::BulletWorld::kStep;
constexpr int kResting = 200;
constexpr int kMoving = 50;
constexpr int kWarmUpSteps = 300;

// Twenty boxes to a row, 1.5 apart; i / 20 is meant to be integer division. Box 45 is in column 5
// of row 2, at x = -7.5 and z = -4.5.
Vec3 restingPosition(int i) {
    return {-15 + 1.5f * (i % 20), 0.5f, -7.5f + 1.5f * (i / 20)};
}
// Ten spheres to a row, 5 apart, from x = 40 on, well clear of the boxes, which end near x = 14.
// Sphere 23 starts at x = 55, z = 0.
Vec3 movingPosition(int i) {
    return {40 + 5.0f * (i % 10), 0.5f, -10 + 5.0f * (i / 10)};
}
/// Each moving sphere circles at 2 units per second.
Vec3 circlingVelocity(int i, double time) {
    // The angle is in radians and grows by one per second, so a speed of 2 gives a circle of
    // radius 2 and a lap of about 6.28 seconds. The 0.7 per index puts the spheres out of phase.
    double angle = time + i * 0.7;
    return {static_cast<float>(2 * std::cos(angle)), 0, static_cast<float>(2 * std::sin(angle))};
}

/// Drives its sphere around a circle in every fixed step.
class Circler : public engine::Component {
public:
    explicit Circler(int index) : index_(index) {}
    void fixedUpdate() override {
        body_->setVelocity(circlingVelocity(index_, time().fixedTime()));
    }
    // Looks the body up once, since fixedUpdate uses it in every step without a null check. The
    // object therefore needs its Rigidbody before this component, the order LayerScene keeps.
    void awake() override { body_ = getComponent<engine::Rigidbody>(); }

private:
    int index_;
    engine::Rigidbody* body_ = nullptr;
};

struct LayerScene {
    LayerScene() {
        engine::SceneObject& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        // One unit high and centred at -0.5, so the top lies at y = 0. The ground gets no
        // Rigidbody, as its Bullet counterpart gets mass 0.
        ground.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
        for (int i = 0; i < kResting; ++i) {
            engine::SceneObject& box = world.createObject("Box");
            box.transform().setPosition(restingPosition(i));
            box.addComponent<engine::BoxCollider>();
            box.addComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < kMoving; ++i) {
            engine::SceneObject& ball = world.createObject("Ball");
            ball.transform().setPosition(movingPosition(i));
            ball.addComponent<engine::SphereCollider>();
            ball.addComponent<engine::Rigidbody>();
            ball.addComponent<Circler>(i);
        }
    }
    void step() { world.step(kStep); }

    engine::World world;
};

// Bullet's box shapes take half extents, so 100, 0.5, 100 here matches the size 200, 1, 200 in
// LayerScene. A change to either scene must be repeated in the other, or the ratio compares
// different work.
struct BulletScene {
    BulletScene()
        : groundShape(btVector3(100, 0.5f, 100)),
          boxShape(btVector3(0.5f, 0.5f, 0.5f)),
          sphereShape(0.5f) {
        add(groundShape, 0, Vec3(0, -0.5f, 0));
        for (int i = 0; i < kResting; ++i) {
            add(boxShape, 1, restingPosition(i));
        }
        for (int i = 0; i < kMoving; ++i) {
            moving.push_back(&add(sphereShape, 1, movingPosition(i)));
        }
    }
    btRigidBody& add(btCollisionShape& shape, float mass, Vec3 position) {
        return bullet.addBody(shape, mass,
                              btTransform(btQuaternion::getIdentity(),
                                          btVector3(position.x, position.y, position.z)));
    }
    void step() {
        // Counted up first, so the first step uses time kStep and not 0. Multiplying the count,
        // rather than summing kStep, avoids piling up rounding errors.
        ++steps;
        for (int i = 0; i < kMoving; ++i) {
            Vec3 v = circlingVelocity(i, steps * static_cast<double>(kStep));
            moving[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
            // Bullet lets slow bodies fall asleep, and setting a velocity does not wake them, so
            // each driven sphere is activated explicitly.
            moving[i]->activate();
        }
        bullet.step();
    }

    bench::BulletWorld bullet;
    btBoxShape groundShape;
    btBoxShape boxShape;
    btSphereShape sphereShape;
    std::vector<btRigidBody*> moving;
    long steps = 0;
};

void BM_PhysicsLayerAgainstBullet(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    LayerScene layer;
    BulletScene bullet;
    // Both scenes take the same 300 untimed steps, so the boxes have time to settle and neither
    // scene gets ahead of the other.
    for (int i = 0; i < kWarmUpSteps; ++i) {
        layer.step();
        bullet.step();
    }
    bench::compareInterleaved(
        state, [&] { layer.step(); }, [&] { bullet.step(); }, "layer", "bullet");
    engine::Log::setConsoleEnabled(true);
}

BENCHMARK(BM_PhysicsLayerAgainstBullet)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
