/*
 * Checks which contact and trigger callbacks reach which components, and at which step. Tests
 * build a small scene, advance it by fixed steps and compare the lines that ContactRecorders
 * collected on either side of a contact. take() empties a recorder, so an expectation covers just
 * the steps since the previous take(), and the order of steps and takes matters. Trigger tests use
 * a kinematic ball, whose path follows from the moves alone; collision tests let dynamic bodies
 * fall.
 */
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactTest : public PhysicsTest {
protected:
    /// A static trigger box of size 2 at the origin with two recorders, the second disabled.
    SceneObject& triggerZone() {
        SceneObject& zone = object("Zone", {0, 0, 0});
        auto& box = zone.addComponent<BoxCollider>();
        box.setSize(Vec3(2));
        box.setIsTrigger(true);
        zone.addComponent<ContactRecorder>();
        // Callbacks are expected here too. This one must stay the second recorder, because
        // recorder(zone, 1) picks it by position.
        zone.addComponent<ContactRecorder>().setEnabled(false);
        return zone;
    }
    /// A kinematic ball that moves along x by `speed` per step.
    Rigidbody& mover(float startX) {
        Rigidbody& ball = dynamicSphere("Mover", {startX, 0, 0}, 0.25f);
        ball.setIsKinematic(true);
        ball.sceneObject().addComponent<ContactRecorder>();
        return ball;
    }
    void moveBy(Rigidbody& body, float dx) {
        // The move is just a target until a step runs, so one step follows and the next call reads
        // the position reached.
        body.movePosition(body.position() + Vec3(dx, 0, 0));
        steps(1);
    }
    static ContactRecorder& recorder(SceneObject& object, int index = 0) {
        return *object.getComponents<ContactRecorder>()[index];
    }
};

/// Throws from every callback.
class ThrowingListener : public Component {
public:
    void onTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactTest, TriggerEnterStayExitFollowTheStepsAndReachDisabledComponents) {
    SceneObject& zone = triggerZone();
    Rigidbody& ball = mover(-2);
    steps(1);
    moveBy(ball, 0.5f);  // x = -1.5: ball reaches -1.25, outside the zone's -1
    EXPECT_THAT(recorder(zone).take(), IsEmpty());
    moveBy(ball, 0.5f);  // x = -1: overlapping
    EXPECT_THAT(recorder(zone).take(), ElementsAre("triggerEnter Mover"));
    EXPECT_THAT(recorder(ball.sceneObject()).take(), ElementsAre("triggerEnter Zone"));
    moveBy(ball, 0.5f);
    moveBy(ball, 0.5f);
    EXPECT_THAT(recorder(zone).take(), ElementsAre("triggerStay Mover", "triggerStay Mover"));
    // x runs through 0.5, 1, 1.5 and 2. At 1 the ball still reaches back to 0.75, inside the
    // zone's edge at 1; at 1.5 it ends at 1.25, so the exit comes there and the last move adds
    // nothing.
    for (int i = 0; i < 4; ++i) {
        moveBy(ball, 0.5f);  // leaves at x = 1.5
    }
    EXPECT_THAT(recorder(zone).take(),
                ElementsAre("triggerStay Mover", "triggerStay Mover", "triggerExit Mover"));
    steps(3);
    EXPECT_THAT(recorder(zone).take(), IsEmpty());
    EXPECT_THAT(recorder(zone, 1).take(),
                ElementsAre("triggerEnter Mover", "triggerStay Mover", "triggerStay Mover",
                            "triggerStay Mover", "triggerStay Mover", "triggerExit Mover"));
}

TEST_F(ContactTest, CollisionEnterAndExitWithTheOtherSidesColliderAndBody) {
    SceneObject& floor = ground();
    floor.addComponent<ContactRecorder>();
    Rigidbody& ball = dynamicSphere("Ball", {0, 1, 0});
    ContactRecorder& ballEvents = ball.sceneObject().addComponent<ContactRecorder>();
    // The ball's bottom starts 0.5 above the floor, a fall of about 0.32 s or 16 steps, so 40
    // steps are enough to land.
    steps(40);
    std::vector<std::string> seen = ballEvents.take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "collisionEnter Ground");
    // The recorder stores this on enter and not on stay, so the later steps of resting do not
    // overwrite it.
    const Collision& hit = ballEvents.lastCollision;
    EXPECT_EQ(hit.collider.get(), floor.getComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GE(hit.contactCount, 1);
    // The normal points towards the object that receives the callback: up for the ball, down for
    // the floor.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.02f);
    EXPECT_EQ(recorder(floor).lastCollision.rigidbody.get(), &ball);
    EXPECT_NEAR(recorder(floor).lastCollision.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(recorder(floor).take().front(), "collisionEnter Ball");

    ball.setVelocity({0, 8, 0});
    // At 8 units per second, 0.1 s lifts the ball about 0.75. Stays may come before the exit,
    // hence back().
    steps(5);
    EXPECT_EQ(ballEvents.take().back(), "collisionExit Ground");
    EXPECT_EQ(recorder(floor).take().back(), "collisionExit Ball");
}

TEST_F(ContactTest, StayGoesOnWhileTheBodiesSleep) {
    ground();
    Rigidbody& crate = dynamicBox("Crate", {0, 0.5f, 0});
    ContactRecorder& events = crate.sceneObject().addComponent<ContactRecorder>();
    steps(300);
    ASSERT_TRUE(crate.isSleeping());
    // Drops the enter and the stays of the settling time, so the next three steps must give
    // exactly three stays.
    events.take();
    steps(3);
    EXPECT_THAT(events.take(), ElementsAre("collisionStay Ground", "collisionStay Ground",
                                           "collisionStay Ground"));
    crate.setVelocity({0, 5, 0});
    steps(5);
    EXPECT_EQ(events.take().back(), "collisionExit Ground");
}

TEST_F(ContactTest, APartnerLeavingTheSimulationEndsTheContactAtOnce) {
    SceneObject& zone = triggerZone();
    Rigidbody& ball = mover(0);
    steps(2);
    EXPECT_THAT(recorder(zone).take(), ElementsAre("triggerEnter Mover", "triggerStay Mover"));
    world.destroyImmediate(ball.sceneObject());
    // No step has run since the destruction, so the exit has to come from destroyImmediate itself.
    EXPECT_THAT(recorder(zone).take(), ElementsAre("triggerExit Mover"));
    steps(2);
    EXPECT_THAT(recorder(zone).take(), IsEmpty());

    Rigidbody& again = mover(0);
    steps(1);
    recorder(zone).take();
    zone.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_THAT(recorder(again.sceneObject()).take(),
                ElementsAre("triggerEnter Zone", "triggerExit Zone"));
    // The zone's enter was taken above, and it gets no exit when its own collider is the one
    // disabled.
    EXPECT_THAT(recorder(zone).take(), IsEmpty());
}

TEST_F(ContactTest, CallbacksOfAChildColliderAlsoReachItsBodysObject) {
    ground();
    Rigidbody& body = dynamicBox("Body", {0, 3, 0});
    // With the body's own box off, the foot's sphere is the one shape left to touch the ground.
    body.sceneObject().getComponent<BoxCollider>()->setEnabled(false);
    SceneObject& foot = object("Foot", {0, 2, 0});
    foot.transform().setParent(&body.transform());
    foot.addComponent<SphereCollider>();
    ContactRecorder& footEvents = foot.addComponent<ContactRecorder>();
    ContactRecorder& bodyEvents = body.sceneObject().addComponent<ContactRecorder>();
    steps(60);
    ASSERT_FALSE(footEvents.events.empty());
    EXPECT_EQ(footEvents.events.front(), "collisionEnter Ground");
    EXPECT_EQ(bodyEvents.events.front(), "collisionEnter Ground");
    EXPECT_NEAR(foot.transform().position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    SceneObject& zone = triggerZone();
    zone.addComponent<ThrowingListener>();
    mover(0);
    steps(1);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Exception in ThrowingListener.onTriggerEnter on 'Zone': boom"));
    EXPECT_THAT(recorder(zone).take(), ElementsAre("triggerEnter Mover"));
}

}  // namespace
}  // namespace engine::testing
