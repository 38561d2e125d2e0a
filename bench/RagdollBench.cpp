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

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;
/// Frames before the measurement: past the limb snap, the arm settled.
constexpr int kWarmUpFrames = 60;
/// The hand goes round a circle of this radius (metres) once in kTurnFrames frames.
constexpr float kCircleRadius = 0.1f;
constexpr int kTurnFrames = 120;
constexpr float kFriction = 0.6f;
constexpr float kSleepThreshold = 0.1f;
const float kAngularDamping = 1 - std::pow(1 - 4.0f * kStep, 1 / kStep);
const float kLinearDamping = 1 - std::pow(1 - 1.0f * kStep, 1 / kStep);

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
        point->handleTouchToggled(centre, true);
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
    explicit BulletScene(LevelScene& level)
        : dispatcher(&configuration),
          dynamics(&dispatcher, &broadphase, &solver, &configuration),
          centre(level.centre) {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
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
        handleShape = std::make_unique<btEmptyShape>();
        handle = &addBody(*handleShape, 0, btTransform(btQuaternion::getIdentity(), bt(centre)));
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
        addBody(*shapes.back(), 0,
                btTransform(btQuaternion::getIdentity(), bt(box.transform().position())));
    }
    btRigidBody& addLimb(engine::Rigidbody& limb) {
        auto& capsule = *limb.sceneObject().getComponent<engine::CapsuleCollider>();
        shapes.push_back(std::make_unique<btCapsuleShape>(capsule.radius(),
                                                          capsule.height() - 2 * capsule.radius()));
        return addBody(*shapes.back(), limb.mass(),
                       btTransform(btQuaternion::getIdentity(), bt(limb.position())));
    }
    btRigidBody& addBody(btCollisionShape& shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = kFriction;
        info.m_linearSleepingThreshold = kSleepThreshold;
        info.m_angularSleepingThreshold = kSleepThreshold;
        info.m_angularDamping = kAngularDamping;
        info.m_linearDamping = kLinearDamping;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        dynamics.addRigidBody(bodies.back().get());
        return *bodies.back();
    }
    /// A joint at `joint`'s world anchor, its frame's X along the screen normal; `hinge` turns
    /// about that axis within `degrees` (low above high: free), else all angles are free.
    void join(btRigidBody& a, btRigidBody& b, engine::ConfigurableJoint& joint,
              std::pair<float, float> degrees, bool hinge) {
        Vec3 pivot = joint.transform().position() + joint.anchor();
        btTransform frame(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI), bt(pivot));
        auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            a, b, a.getWorldTransform().inverse() * frame, b.getWorldTransform().inverse() * frame);
        for (int axis = 0; axis < 3; ++axis) {
            constraint->setLimit(axis, 0, 0);
            constraint->setLimit(axis + 3, hinge && axis > 0 ? 0 : 1, hinge && axis > 0 ? 0 : -1);
        }
        if (hinge) {
            constraint->setLimit(3, degrees.first * SIMD_RADS_PER_DEG,
                                 degrees.second * SIMD_RADS_PER_DEG);
        }
        dynamics.addConstraint(constraint.get(), true);
        joints.push_back(std::move(constraint));
    }
    void step() {
        handle->getWorldTransform().setOrigin(bt(circlePoint(centre, ++frame)));
        dynamics.stepSimulation(kStep, 0, kStep);
    }
    ~BulletScene() {
        for (auto& joint : joints) {
            dynamics.removeConstraint(joint.get());
        }
        for (auto& body : bodies) {
            dynamics.removeRigidBody(body.get());
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btEmptyShape> handleShape;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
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
