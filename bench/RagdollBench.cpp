// The cost of a ragdoll level: level 6 of the shipped content (a two-body ragdoll arm hanging
// from the shoulder, its hand dragged round in a circle by a ragdoll guide point, next to a
// post) run one frame of one fixed step at a time through a World, against the same bodies,
// joints and post stepped by Bullet directly, with the handle moved the same way. Counter
// "ratio" = level frame time / Bullet step time, measured alternately in one run (the target
// is at most 1.5).

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameBoot.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"

#include "bench/BenchTiming.h"
#include "bench/BulletWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec3;

constexpr float kStep = bench::BulletWorld::kStep;
/// Frames before the measurement: past the limb snap, the arm settled.
constexpr int kWarmUpFrames = 60;
/// The hand goes round a circle of this radius (metres) once in kTurnFrames frames.
constexpr float kCircleRadius = 0.1f;
constexpr int kTurnFrames = 120;

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 circlePoint(Vec3 centre, int frame) {
    float angle = 6.2831853f * static_cast<float>(frame % kTurnFrames) / kTurnFrames;
    return centre + Vec3(std::cos(angle) - 1, std::sin(angle), 0) * kCircleRadius;
}

struct LevelScene {
    LevelScene() : boot(world, options()) {
        auto& assets = world.service<engine::AssetLibrary>();
        level = &assets.instantiate(assets.loadTemplate("levels/level-006"));
        point = level->getComponentsInChildren<posegame::RagdollGuidePoint>().front();
        for (int i = 0; i < kWarmUpFrames; ++i) {
            world.step(kStep);
        }
        centre = point->controlPoint->position();
        point->handleTouchToggled(centre, true, centre);
    }
    static posegame::GameBoot::Options options() {
        posegame::GameBoot::Options options;
        options.contentRoot = POSEGAME_CONTENT_DIR;
        options.persistent = false;
        return options;
    }
    void step() {
        Vec3 target = circlePoint(centre, ++frame);
        Vec3 here = point->controlPoint->position();
        point->handleTouchMoved(target, target - here);
        world.step(kStep);
    }

    engine::World world;
    posegame::GameBoot boot;
    engine::SceneObject* level = nullptr;
    posegame::RagdollGuidePoint* point = nullptr;
    Vec3 centre{0};
    int frame = 0;
};

struct BulletScene {
    explicit BulletScene(LevelScene& level) : centre(level.centre) {
        for (engine::BoxCollider* box :
             level.level->getComponentsInChildren<engine::BoxCollider>()) {
            addStaticBox(*box);
        }
        engine::ConfigurableJoint& handleJoint = *level.point->joint;
        engine::Rigidbody& forearm = *handleJoint.connectedBody();
        engine::ConfigurableJoint& elbow =
            *forearm.sceneObject().getComponent<engine::ConfigurableJoint>();
        engine::Rigidbody& upperArm = *elbow.connectedBody();
        engine::ConfigurableJoint& shoulder =
            *upperArm.sceneObject().getComponent<engine::ConfigurableJoint>();
        btRigidBody& upper = addLimb(upperArm);
        btRigidBody& lower = addLimb(forearm);
        handle =
            &bullet.addBody(handleShape, 0, btTransform(btQuaternion::getIdentity(), bt(centre)));
        handle->setCollisionFlags(handle->getCollisionFlags() |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        handle->setActivationState(DISABLE_DEACTIVATION);
        join(upper, btTypedConstraint::getFixedBody(), shoulder, {1, -1}, true);
        join(lower, upper, elbow, {8, 150}, true);
        join(lower, *handle, handleJoint, {1, -1}, false);
    }
    void addStaticBox(engine::BoxCollider& box) {
        Vec3 half = box.size() * box.transform().lossyScale() * 0.5f;
        shapes.push_back(std::make_unique<btBoxShape>(bt(half)));
        bullet.addBody(*shapes.back(), 0,
                       btTransform(btQuaternion::getIdentity(), bt(box.transform().position())));
    }
    btRigidBody& addLimb(engine::Rigidbody& limb) {
        auto& capsule = *limb.sceneObject().getComponent<engine::CapsuleCollider>();
        shapes.push_back(std::make_unique<btCapsuleShape>(capsule.radius(),
                                                          capsule.height() - 2 * capsule.radius()));
        return bullet.addBody(*shapes.back(), limb.mass(),
                              btTransform(btQuaternion::getIdentity(), bt(limb.position())),
                              limb.angularDrag(), limb.drag());
    }
    /// A joint at `joint`'s world anchor, its frame's X along the screen normal; `hinge` turns
    /// about that axis within `degrees` (low above high: free), else all angles are free.
    void join(btRigidBody& a, btRigidBody& b, engine::ConfigurableJoint& joint,
              std::pair<float, float> degrees, bool hinge) {
        Vec3 pivot = joint.transform().position() + joint.anchor();
        btTransform frame(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI), bt(pivot));
        auto& constraint = bullet.addConstraint(std::make_unique<btGeneric6DofSpring2Constraint>(
            a, b, a.getWorldTransform().inverse() * frame,
            b.getWorldTransform().inverse() * frame));
        for (int axis = 0; axis < 3; ++axis) {
            constraint.setLimit(axis, 0, 0);
            constraint.setLimit(axis + 3, hinge && axis > 0 ? 0 : 1, hinge && axis > 0 ? 0 : -1);
        }
        if (hinge) {
            constraint.setLimit(3, degrees.first * SIMD_RADS_PER_DEG,
                                degrees.second * SIMD_RADS_PER_DEG);
        }
    }
    void step() {
        handle->getWorldTransform().setOrigin(bt(circlePoint(centre, ++frame)));
        bullet.step();
    }

    bench::BulletWorld bullet;
    btEmptyShape handleShape;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btRigidBody* handle = nullptr;
    Vec3 centre;
    int frame = 0;
};

void BM_RagdollLevelAgainstBullet(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    LevelScene level;
    BulletScene bullet(level);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.step();
        bullet.step();
    }
    bench::compareInterleaved(
        state, [&] { level.step(); }, [&] { bullet.step(); }, "level", "bullet");
    engine::Log::setConsoleEnabled(true);
}

BENCHMARK(BM_RagdollLevelAgainstBullet)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
