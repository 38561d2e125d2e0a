#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

struct ModeCase {
    ForceMode mode;
    float expected;  // change of velocity after one step of 0.02 s
};

// A unit box of mass 2: inertia 1/3 about each axis.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAsExpected) {
    const ModeCase linear[] = {{ForceMode::Force, 4 / 2.0f * 0.02f},
                               {ForceMode::Acceleration, 4 * 0.02f},
                               {ForceMode::Impulse, 4 / 2.0f},
                               {ForceMode::VelocityChange, 4}};
    const ModeCase angular[] = {{ForceMode::Force, 1 * 3.0f * 0.02f},
                                {ForceMode::Acceleration, 1 * 0.02f},
                                {ForceMode::Impulse, 1 * 3.0f},
                                {ForceMode::VelocityChange, 1}};
    for (int i = 0; i < 4; ++i) {
        Rigidbody& body = dynamicBox("Body", {0, 5, 0});
        body.setUseGravity(false);
        body.setMass(2);
        body.setAngularDrag(0);
        body.setVelocity({1, 0, 0});
        steps(1);
        body.addForce({4, 0, 0}, linear[i].mode);
        body.addTorque({0, 1, 0}, angular[i].mode);
        steps(1);
        EXPECT_NEAR(body.velocity().x, 1 + linear[i].expected, 1e-4f) << i;
        EXPECT_NEAR(body.angularVelocity().y, angular[i].expected, 1e-3f) << i;
        steps(1);
        EXPECT_NEAR(body.velocity().x, 1 + linear[i].expected, 1e-4f) << "acts once " << i;
        world.destroyImmediate(body.sceneObject());
    }
}

TEST_F(RigidbodyTest, RelativeAndOffCentreForces) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setUseGravity(false);
    body.transform().setRotation(math::angleAxis(90, math::kUp));
    body.addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f);

    Rigidbody& lever = dynamicBox("Lever", {5, 5, 0});
    lever.setUseGravity(false);
    lever.setAngularDrag(0);
    // A push along +x above the centre turns the box about -z.
    lever.addForceAtPosition({1, 0, 0}, {5, 5.5f, 0}, ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(lever.velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(lever.angularVelocity().z, -0.5f * 6, 1e-3f);
}

TEST_F(RigidbodyTest, FreezeConstraintsHoldPositionAxesAndRotation) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setConstraints(RigidbodyConstraints::FreezePositionX |
                        RigidbodyConstraints::FreezeRotation);
    body.setVelocity({3, 0, 2});
    body.addTorque({5, 5, 5}, ForceMode::VelocityChange);
    body.addForceAtPosition({0, 0, 10}, {0, 6, 0}, ForceMode::Impulse);
    steps(25);
    EXPECT_EQ(body.transform().position().x, 0.0f);
    EXPECT_LT(body.transform().position().y, 4.0f);
    EXPECT_GT(body.transform().position().z, 1.0f);
    EXPECT_EQ(body.transform().rotation(), math::kIdentity);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndVelocity) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setIsKinematic(true);
    body.addForce({0, 100, 0}, ForceMode::Impulse);
    body.setVelocity({1, 0, 0});
    steps(10);
    EXPECT_EQ(body.transform().position(), Vec3(0, 5, 0));
}

TEST_F(RigidbodyTest, BadValuesAreRefusedWithAWarning) {
    LogCapture log;
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setMass(3);
    body.setMass(0);
    body.setMass(std::nanf(""));
    EXPECT_EQ(body.mass(), 3);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Rigidbody on 'Body': mass must be positive and finite; "
                             "the value is ignored"));
    body.setVelocity({1, std::numeric_limits<float>::infinity(), 0});
    body.addForce({std::nanf(""), 0, 0});
    steps(5);
    EXPECT_TRUE(math::isFinite(body.transform().position()));
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
}

TEST_F(RigidbodyTest, MassChangesKeepMomentumRules) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setUseGravity(false);
    steps(1);
    body.setMass(4);
    body.addForce({4, 0, 0}, ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    steps(2);
    body.sleep();
    EXPECT_TRUE(body.isSleeping());
    float y = body.transform().position().y;
    steps(5);
    EXPECT_EQ(body.transform().position().y, y);
    body.wakeUp();
    EXPECT_FALSE(body.isSleeping());
    steps(5);
    EXPECT_LT(body.transform().position().y, y);
}

TEST_F(RigidbodyTest, SetPositionPlacesTheBodyAndTheTransformFollowsAfterTheStep) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setUseGravity(false);
    body.setPosition({3, 5, 0});
    EXPECT_EQ(body.position(), Vec3(3, 5, 0));
    EXPECT_EQ(body.transform().position(), Vec3(0, 5, 0));
    steps(1);
    EXPECT_EQ(body.transform().position(), Vec3(3, 5, 0));
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setUseGravity(false);
    body.setDrag(1);
    body.setVelocity({10, 0, 0});
    steps(1);
    EXPECT_NEAR(body.velocity().x, 10 * (1 - 0.02f), 1e-3f);
}

}  // namespace
}  // namespace engine::testing
