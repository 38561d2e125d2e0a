/*
 * Drives bodies through hinge and configurable joints and measures the angle, speed or position
 * they end up with. A joint without a connected body holds its body to the world, so the motor and
 * limit tests need a single box. They read the angle as the signed turn of the body's right axis
 * about +Z, which is why they set the joint axis to Z and start unrotated.
 */
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, HingeMotorTurnsAtItsTargetVelocity) {
    Rigidbody& wheel = dynamicBox("Wheel", {0, 2, 0});
    wheel.setUseGravity(false);
    auto& hinge = wheel.sceneObject().addComponent<HingeJoint>();
    hinge.setAxis({0, 0, 1});
    hinge.setUseMotor(true);
    // The motor takes degrees per second, while angularVelocity() gives radians per second: 90
    // becomes about 1.57.
    hinge.setMotor({90, 1000, false});
    steps(50);
    EXPECT_NEAR(wheel.angularVelocity().z, 90 * math::kDegToRad, 0.02f);
    EXPECT_NEAR(glm::length(wheel.position() - Vec3(0, 2, 0)), 0, 1e-3f);
    // Turning positively about +Z, as math::angleAxis does.
    float angle = math::signedAngle(math::kRight, wheel.transform().right(), {0, 0, 1});
    EXPECT_NEAR(angle, 90.0f * 50 * 0.02f, 3.0f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(JointTest, HingeLimitsStopTheMotorAtEitherEnd) {
    struct Case {
        float velocity;
        float expected;
    };
    // Without limits, 60 steps (1.2 s) at 120 would turn the flap 144 degrees. The unequal ends,
    // 30 and -10, also reveal a swapped sign.
    for (Case c : {Case{120, 30}, Case{-120, -10}}) {
        Rigidbody& flap = dynamicBox("Flap", {0, 2, 0});
        flap.setUseGravity(false);
        auto& hinge = flap.sceneObject().addComponent<HingeJoint>();
        hinge.setAxis({0, 0, 1});
        hinge.setUseLimits(true);
        hinge.setLimits({-10, 30});
        hinge.setUseMotor(true);
        hinge.setMotor({c.velocity, 1000, false});
        steps(60);
        float angle = math::signedAngle(math::kRight, flap.transform().right(), {0, 0, 1});
        EXPECT_NEAR(angle, c.expected, 2.0f) << c.velocity;
        // Removed at once, so that the next case's flap does not start inside this one.
        world.destroyImmediate(flap.sceneObject());
    }
}

TEST_F(JointTest, ConfigurableAngularLimitsFollowTheJointBodysTurn) {
    struct Case {
        float torque;
        float expected;
    };
    for (Case c : {Case{50, 40}, Case{-50, -15}}) {
        Rigidbody& arm = dynamicBox("Arm", {0, 2, 0});
        arm.setUseGravity(false);
        auto& joint = arm.sceneObject().addComponent<ConfigurableJoint>();
        // The angular X settings act about this axis, not about world X, so the limits below apply
        // to the turn about Z.
        joint.setAxis({0, 0, 1});
        joint.setSecondaryAxis({0, 1, 0});
        joint.setXMotion(ConfigurableJointMotion::Locked);
        joint.setYMotion(ConfigurableJointMotion::Locked);
        joint.setZMotion(ConfigurableJointMotion::Locked);
        joint.setAngularXMotion(ConfigurableJointMotion::Limited);
        joint.setLowAngularXLimit(-15);
        joint.setHighAngularXLimit(40);
        joint.setAngularYMotion(ConfigurableJointMotion::Locked);
        joint.setAngularZMotion(ConfigurableJointMotion::Locked);
        for (int i = 0; i < 60; ++i) {
            // Pushed before each step, so the arm is still pressed against its limit when the
            // angle is read.
            arm.addTorque({0, 0, c.torque});
            steps(1);
        }
        float angle = math::signedAngle(math::kRight, arm.transform().right(), {0, 0, 1});
        EXPECT_NEAR(angle, c.expected, 2.0f) << c.torque;
        EXPECT_NEAR(glm::length(arm.position() - Vec3(0, 2, 0)), 0, 1e-2f);
        world.destroyImmediate(arm.sceneObject());
    }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(JointTest, AKinematicHandleDragsItsLimbThroughAConfigurableJoint) {
    Rigidbody& limb = dynamicBox("Limb", {0, 1, 0}, {0.2f, 1, 0.2f});
    limb.setAngularDrag(3);
    Rigidbody& handle = dynamicSphere("Handle", {0, 0.5f, 0}, 0.1f);
    handle.setIsKinematic(true);
    // The sphere overlaps the limb's lower end and would push against it.
    handle.sceneObject().getComponent<SphereCollider>()->setEnabled(false);
    auto& joint = handle.sceneObject().addComponent<ConfigurableJoint>();
    joint.setConnectedBody(&limb);
    joint.setXMotion(ConfigurableJointMotion::Locked);
    joint.setYMotion(ConfigurableJointMotion::Locked);
    joint.setZMotion(ConfigurableJointMotion::Locked);
    steps(10);
    EXPECT_NEAR(joint.connectedAnchor().y, -0.5f, 1e-4f);  // configured from the poses
    for (int i = 1; i <= 50; ++i) {
        // Moves of 0.04 end at x = 2, where the checks below expect the limb's end.
        handle.movePosition({0.04f * i, 0.5f, 0});
        steps(1);
    }
    steps(400);
    // The limb's end stays on the handle; it has swung down and hangs from it.
    Vec3 end = limb.transform().transformPoint({0, -0.5f, 0});
    EXPECT_NEAR(glm::length(end - Vec3(2, 0.5f, 0)), 0, 0.02f);
    // The handle holds what was the lower end. Once the limb hangs, its centre is 0.5 below the
    // handle: 0.5 - 0.5 = 0.
    EXPECT_NEAR(limb.transform().position().y, 0.0f, 0.05f);

    limb.setMass(10);  // a heavier limb keeps hanging where it hung
    steps(20);
    end = limb.transform().transformPoint({0, -0.5f, 0});
    EXPECT_NEAR(glm::length(end - Vec3(2, 0.5f, 0)), 0, 0.02f);

    world.destroy(joint);
    steps(30);
    // Free fall over 0.6 s is about 1.8 units, so passing -1 shows that the joint has let go.
    EXPECT_LT(limb.transform().position().y, -1.0f);
}

TEST_F(JointTest, AJointWithoutABodyOnItsObjectIsReported) {
    LogCapture log;
    SceneObject& lone = object("Lone", {0, 0, 0});
    lone.addComponent<HingeJoint>();
    steps(1);
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "HingeJoint on 'Lone' has no Rigidbody on its object; it holds nothing"));
    Rigidbody& late = lone.addComponent<Rigidbody>();
    late.setUseGravity(false);
    auto& hinge = *lone.getComponent<HingeJoint>();
    hinge.setUseMotor(true);
    hinge.setMotor({45, 100, false});
    steps(10);
    // The hinge that was added first now drives the late body. Its axis was left at the default,
    // so the length is compared instead of one component.
    EXPECT_NEAR(glm::length(late.angularVelocity()), 45 * math::kDegToRad, 0.02f);
}

}  // namespace
}  // namespace engine::testing
