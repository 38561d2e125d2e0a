// The kit components that push, add, remove and hinge rigid bodies, in a small physics scene
// stepped at 1/64 s so that shot timings add up exactly.

#include "authoring/effects/DrawLineRendererBetween.h"
#include "authoring/physics/AddRigidBody.h"
#include "authoring/physics/ApplyForce.h"
#include "authoring/physics/ApplyForceToRigidBodyInTheWay.h"
#include "authoring/physics/AttachHingeJointWhenClose.h"
#include "authoring/physics/BalanceHingeJoint.h"
#include "authoring/physics/RemoveRigidBody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "tests/authoring/AuthoringFixture.h"

#include <vector>

namespace posegame::testing {
namespace {

/// Notes the physics time of each switch on and off (enabling or activation).
template <class Base = engine::Component>
class Flash : public Base {
public:
    using Base::time;

    // Times in seconds, in the order of the calls, so a test can compare the whole sequence at
    // once.
    std::vector<double> shown, hidden;

    // Neither hook calls the one in Base, so whatever Base does on enabling or disabling does not
    // run in a Flash.
    void onEnable() override { shown.push_back(time().fixedTime()); }
    void onDisable() override { hidden.push_back(time().fixedTime()); }
};

class PhysicsComponentsTest : public AuthoringFixture {
protected:
    // A power of two, so multiples of it are exact in binary floating point and the recorded times
    // can be compared with EXPECT_EQ instead of a tolerance.
    static constexpr float kStep = 1.0f / 64.0f;

    // The physics step is made as long as the frames that `steps` runs, so one frame carries one
    // physics step and step counts can be used as times.
    void SetUp() override { world.time().setFixedDeltaTime(kStep); }

    /// A unit box at `position`; with `dynamic`, on a body without gravity.
    engine::SceneObject& box(const std::string& name, engine::Vec3 position, bool dynamic) {
        engine::SceneObject& made = object(name);
        made.transform().setPosition(position);
        made.addComponent<engine::BoxCollider>();
        if (dynamic) {
            // Without gravity, a velocity seen in a test comes from the push under test.
            made.addComponent<engine::Rigidbody>().setUseGravity(false);
        }
        return made;
    }
    /// A shooter from the origin along +x, firing every half second.
    ApplyForceToRigidBodyInTheWay& shooter() {
        auto& made = object("Shooter").addComponent<ApplyForceToRigidBodyInTheWay>();
        made.from = &object("From").transform();
        made.to = &object("To").transform();
        // `to` gives the direction and does not end the ray: the boxes the tests put at x = 3 and
        // x = 5 lie beyond it and are still hit.
        made.to->setPosition({1, 0, 0});
        made.delayBetweenShots = 0.5f;
        return made;
    }
    void steps(int count) { world.frames(count, kStep); }
};

TEST_F(PhysicsComponentsTest, ABodyInTheRayIsPushedEveryDelayWhileTheEffectsShowBriefly) {
    engine::SceneObject& target = box("Target", {5, 0, 0}, true);
    auto& gun = shooter();
    auto& line = object("Line").addComponent<Flash<DrawLineRendererBetween>>();
    // The component was added to an active object, so it is switched off and its lists emptied;
    // what they hold afterwards comes from the shots alone.
    line.setEnabled(false);
    line.shown.clear();
    line.hidden.clear();
    engine::SceneObject& spark = object("Spark");
    // Deactivated before the Flash is added, so this one has nothing to clear.
    spark.setActive(false);
    auto& sparkFlash = spark.addComponent<Flash<>>();
    gun.optionalShotVisualizationEffect = &line;
    gun.optionalCustomShotVisualizationEffect = &spark;

    // After 32 steps the timer holds exactly 0.5 s, which is not more than the delay, so the first
    // shot falls on step 33. The remainder of one step is carried over, so the next shots need
    // just 32 steps each, at 65 and 97. A fourth would fall on step 129, after the end. The
    // effects hide 10 steps after a shot, since 0.15 s is 9.6 steps.
    steps(128);  // 2 s
    // Shots once more than 0.5 s has gathered: at steps 33, 65 and 97.
    const std::vector<double> shots = {33 * kStep, 65 * kStep, 97 * kStep};
    EXPECT_EQ(line.shown, shots);
    EXPECT_EQ(sparkFlash.shown, shots);
    // Hidden at the first step more than 0.15 s after each shot (10 steps on).
    const std::vector<double> hides = {43 * kStep, 75 * kStep, 107 * kStep};
    EXPECT_EQ(line.hidden, hides);
    EXPECT_EQ(sparkFlash.hidden, hides);
    auto* body = target.getComponent<engine::Rigidbody>();
    // The size of the push is left open; what counts is that it goes along the ray, with nothing
    // sideways in y.
    EXPECT_GT(body->velocity().x, 0);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

TEST_F(PhysicsComponentsTest, EnablingPointsTheLineEffectFromTheStartToTheEnd) {
    engine::SceneObject& holder = object("Line");
    auto& drawn = holder.addComponent<engine::LineRenderer>();
    auto& line = holder.addComponent<DrawLineRendererBetween>();
    line.lineRenderer = &drawn;
    // Kept inactive until both ends are set, because the gun hands them to the line effect at the
    // moment it is enabled.
    auto& gun = inactive<ApplyForceToRigidBodyInTheWay>("Shooter");
    gun.from = &object("From").transform();
    gun.to = &object("To").transform();
    gun.from->setPosition({0, 1, 0});
    gun.to->setPosition({4, 1, 2});
    gun.optionalShotVisualizationEffect = &line;
    gun.sceneObject().setActive(true);
    // The line refers to the gun's own transforms, already before a frame has run; the renderer
    // gets their positions in the step below.
    EXPECT_EQ(line.from.get(), gun.from.get());
    EXPECT_EQ(line.to.get(), gun.to.get());
    steps(1);
    EXPECT_EQ(drawn.positions(), (std::vector<engine::Vec3>{{0, 1, 0}, {4, 1, 2}}));
}

TEST_F(PhysicsComponentsTest, AColliderWithoutABodyStopsTheRayAndKeepsTheTimerRunning) {
    box("Wall", {3, 0, 0}, false);
    engine::SceneObject& behind = box("Behind", {6, 0, 0}, true);
    auto& gun = shooter();
    steps(64);
    // The timer reads the full 64 steps, 1 s, although that is twice the delay: time is taken off
    // it by a shot, and the wall allows none. The timestamp therefore stays at 0 too.
    EXPECT_FLOAT_EQ(gun.accumulatedTimeSinceLastShot, 1);
    EXPECT_FLOAT_EQ(gun.lastShotTimestamp, 0);
    EXPECT_FLOAT_EQ(behind.getComponent<engine::Rigidbody>()->velocity().x, 0);
}

TEST_F(PhysicsComponentsTest, AZeroDelayShootsEveryStepWithoutAnUndefinedRemainder) {
    box("Target", {5, 0, 0}, true);
    auto& gun = shooter();
    // A floating-point remainder by 0 is NaN, which would fail the comparison with 0 below, so the
    // component has to treat a zero delay as a case of its own.
    gun.delayBetweenShots = 0;
    steps(3);
    EXPECT_FLOAT_EQ(gun.accumulatedTimeSinceLastShot, 0);
    // The last shot carries the time of the third step, so the gun still fired there and did not
    // stop after its first shot.
    EXPECT_FLOAT_EQ(gun.lastShotTimestamp, 3 * kStep);
}

TEST_F(PhysicsComponentsTest, ApplyForcePushesTheTargetsBodyOrItsOwn) {
    struct Case {
        const char* name;
        bool setTarget;
        bool setRb;
        float targetVelocity;
        float rbVelocity;
    };
    for (const Case& c :
         {Case{"target wins", true, true, 3, 0}, Case{"rb alone", false, true, 0, 3},
          Case{"neither", false, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& aimed = box("Aimed", {0, 0, 0}, true);
        // Placed 10 above the other box, so the two cannot touch and pass on velocity.
        engine::SceneObject& own = box("Own", {0, 10, 0}, true);
        auto& push = inactive<ApplyForce>("Push");
        push.force = {0, 3, 0};
        // VelocityChange leaves mass out, so a force of 3 shows up as a velocity of 3.
        push.forceMode = engine::ForceMode::VelocityChange;
        if (c.setTarget) {
            push.target = &aimed;
        }
        if (c.setRb) {
            push.rb = own.getComponent<engine::Rigidbody>();
        }
        push.sceneObject().setActive(true);
        steps(1);
        EXPECT_NEAR(aimed.getComponent<engine::Rigidbody>()->velocity().y, c.targetVelocity, 1e-4f);
        EXPECT_NEAR(own.getComponent<engine::Rigidbody>()->velocity().y, c.rbVelocity, 1e-4f);
        // Both boxes go at once, so the next case can put its own in the same places without
        // overlapping them.
        world.destroyImmediate(aimed);
        world.destroyImmediate(own);
    }
}

TEST_F(PhysicsComponentsTest, StartAddsRemovesAndHingesBodies) {
    engine::SceneObject& bare = box("Bare", {0, 0, 0}, false);
    engine::SceneObject& loose = box("Loose", {3, 0, 0}, true);
    engine::SceneObject& door = box("Door", {6, 0, 0}, true);
    engine::SceneObject& frame = box("Frame", {7, 0, 0}, true);
    engine::SceneObject& kit = object("Kit");
    kit.addComponent<AddRigidBody>().target = &bare;
    // If a second body were added here, the removal below would take one and leave the other, and
    // the null check on `loose` would fail.
    kit.addComponent<AddRigidBody>().target = &loose;  // already has one: keeps it alone
    kit.addComponent<RemoveRigidBody>().target = &loose;
    // The joint is looked for on the primary body's object, the door, and must name the frame as
    // its connected body. The two boxes stand 1 apart, which counts as close.
    auto& hinge = kit.addComponent<AttachHingeJointWhenClose>();
    hinge.primaryRb = door.getComponent<engine::Rigidbody>();
    hinge.connectedRb = frame.getComponent<engine::Rigidbody>();
    // The targets are set after the components were added to an active object, yet they are used,
    // because the work is done on the first frame and not on adding.
    steps(1);
    EXPECT_NE(bare.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(loose.getComponent<engine::Rigidbody>(), nullptr);
    auto* joint = door.getComponent<engine::HingeJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), frame.getComponent<engine::Rigidbody>());
}

TEST_F(PhysicsComponentsTest, BalanceTurnsTheMotorTowardsUpright) {
    struct Case {
        float tiltDegrees;
        float expectedVelocity;
    };
    // The motor must turn against the tilt: 10 degrees gives -30 and -10 gives 30. At 170 degrees
    // it still goes back the way the pole fell, and at exactly 0 the positive direction is taken.
    for (const Case& c : {Case{10, -30}, Case{-10, 30}, Case{170, -30}, Case{0, 30}}) {
        SCOPED_TRACE(c.tiltDegrees);
        engine::SceneObject& pole = object("Pole");
        pole.setActive(false);
        pole.transform().setRotation(engine::math::angleAxis(c.tiltDegrees, {0, 0, 1}));
        pole.addComponent<engine::BoxCollider>();
        auto& body = pole.addComponent<engine::Rigidbody>();
        // A kinematic body is not moved by forces, so the pole still has the tilt of its case when
        // the component reads it.
        body.setIsKinematic(true);
        auto& joint = pole.addComponent<engine::HingeJoint>();
        // The speed of 30 gives the size of the expected velocities. Force and free spin must come
        // back unchanged, which shows that the motor is altered and not built anew.
        joint.setMotor({30, 5, true});
        joint.setUseMotor(true);
        pole.addComponent<BalanceHingeJoint>();
        pole.setActive(true);
        steps(1);
        engine::JointMotor motor = joint.motor();
        EXPECT_FLOAT_EQ(motor.targetVelocity, c.expectedVelocity);
        EXPECT_FLOAT_EQ(motor.force, 5);
        EXPECT_TRUE(motor.freeSpin);
        world.destroyImmediate(pole);
    }
}

}  // namespace
}  // namespace posegame::testing
