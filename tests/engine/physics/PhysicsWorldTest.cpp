/*
 * Exercises the physics world as a whole: falling and resting, kinematic moves, layers,
 * determinism, and bodies, shapes and joints that change while the simulation runs. Tests set up a
 * scene, advance it by fixed steps of 0.02 s and compare the resulting transform or velocity with
 * a value worked out by hand. Where a body should rest, the step count leaves ample time to land,
 * and the expected height is the sum of the half heights below its centre.
 */
#include "engine/physics/FixedJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using PhysicsWorldTest = PhysicsTest;

/// Zeroes its body's velocity in every fixedUpdate, as a dragged handle does.
class VelocityZeroer : public Component {
public:
    // Fixed updates come before the physics step, so the body has no speed left when the step
    // moves it. Needs a Rigidbody on the same object.
    void fixedUpdate() override { getComponent<Rigidbody>()->setVelocity(Vec3(0)); }
};

TEST_F(PhysicsWorldTest, ABodyFallsOntoABoxAndRests) {
    ground();
    Rigidbody& crate = dynamicBox("Crate", {0, 3, 0});
    steps(10);
    EXPECT_LT(crate.transform().position().y, 3.0f);
    EXPECT_LT(crate.velocity().y, 0.0f);
    steps(290);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(crate.velocity()), 0, 1e-3f);
    EXPECT_TRUE(crate.isSleeping());
    EXPECT_NEAR(math::angle(crate.transform().rotation(), math::kIdentity), 0, 0.5f);
}

TEST_F(PhysicsWorldTest, ObjectScaleAppliesToItsShapes) {
    ground();
    Rigidbody& crate = dynamicBox("Crate", {0, 3, 0});
    crate.transform().setLocalScale({2, 2, 2});
    Rigidbody& ball = dynamicSphere("Ball", {5, 3, 0});
    ball.transform().setLocalScale({1, 3, 1});  // a sphere takes the largest axis
    steps(200);
    // The unit box scaled by 2 rests at half of 2; the ball's radius becomes 0.5 * 3 = 1.5.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, AKinematicMoveLandsAtTheNextPhysicsStep) {
    Rigidbody& handle = dynamicSphere("Handle", {0, 1, 0});
    handle.setIsKinematic(true);
    steps(1);
    handle.movePosition({2, 1, 0});
    EXPECT_EQ(handle.transform().position(), Vec3(0, 1, 0));
    // 0.001 s is less than a fixed step, so the move stays pending and both the transform and the
    // body still give the old place.
    world.frame(0.001f);  // a frame without a fixed step
    EXPECT_EQ(handle.transform().position(), Vec3(0, 1, 0));
    EXPECT_EQ(handle.position(), Vec3(0, 1, 0));
    world.frame(0.02f);
    EXPECT_NEAR(glm::length(handle.transform().position() - Vec3(2, 1, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(handle.position() - Vec3(2, 1, 0)), 0, 1e-5f);
}

TEST_F(PhysicsWorldTest, AKinematicMovePushesADynamicBodyInTheWay) {
    ground();
    Rigidbody& pusher = dynamicBox("Pusher", {-2, 0.5f, 0});
    pusher.setIsKinematic(true);
    Rigidbody& crate = dynamicBox("Crate", {0, 0.5f, 0});
    steps(5);
    // 40 moves of 0.05 carry the pusher from -2 to 0. Its front face ends at 0.5, so a crate of
    // half width 0.5 is pushed to about 1, past the bound below.
    for (int i = 0; i < 40; ++i) {
        pusher.movePosition(pusher.position() + Vec3(0.05f, 0, 0));
        steps(1);
    }
    EXPECT_GT(crate.transform().position().x, 0.5f);
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, VelocityZeroingKeepsADraggedBodyStill) {
    Rigidbody& handle = dynamicSphere("Handle", {0, 1, 0});
    handle.setUseGravity(false);
    handle.setVelocity({5, 0, 0});
    handle.sceneObject().addComponent<VelocityZeroer>();
    // At 5 units per second, 20 steps would carry the ball 2 units if its velocity were not
    // zeroed.
    steps(20);
    EXPECT_EQ(handle.transform().position(), Vec3(0, 1, 0));
    for (int i = 1; i <= 10; ++i) {
        handle.movePosition({0.1f * i, 1, 0});
        steps(1);
        EXPECT_NEAR(handle.transform().position().x, 0.1f * i, 1e-5f);
        // The ball moved 0.1 in this step, but the move leaves no velocity behind, so it does not
        // coast in the steps after the loop.
        EXPECT_EQ(handle.velocity(), Vec3(0));
    }
    steps(10);
    EXPECT_NEAR(handle.transform().position().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsWorldTest, MovingADynamicObjectsTransformPlacesItsBody) {
    ground();
    Rigidbody& crate = dynamicBox("Crate", {0, 0.5f, 0});
    steps(200);
    ASSERT_TRUE(crate.isSleeping());
    // Writing the transform of a sleeping body has to place the body and also wake it; otherwise
    // it would hang at the new height.
    crate.transform().setPosition({4, 3, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().x, 4.0f, 1e-4f);
    EXPECT_LT(crate.transform().position().y, 3.0f);
    EXPECT_FALSE(crate.isSleeping());
    steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, GravityIsSettable) {
    EXPECT_EQ(physics().gravity(), Vec3(0, -9.81f, 0));
    Rigidbody& ball = dynamicSphere("Ball", {0, 10, 0});
    physics().setGravity({0, -1, 0});
    steps(50);
    // 50 steps are 1 s, so a gravity of 1 gives a speed of 1. Turning gravity off below keeps the
    // speed already reached.
    EXPECT_NEAR(ball.velocity().y, -1.0f, 1e-3f);
    ball.setUseGravity(false);
    steps(10);
    EXPECT_NEAR(ball.velocity().y, -1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, LayersTheMatrixSeparatesDoNotCollide) {
    ground();
    int obstacle = world.layers().indexOf("Obstacle");
    Rigidbody& ghost = dynamicBox("Ghost", {0, 2, 0});
    ghost.sceneObject().setLayer(obstacle);
    Rigidbody& crate = dynamicBox("Crate", {3, 2, 0});
    EXPECT_TRUE(physics().layersCollide(0, obstacle));
    // Set as (obstacle, 0) and read back as (0, obstacle): the order of the two layers does not
    // matter.
    physics().setLayersCollide(obstacle, 0, false);
    EXPECT_FALSE(physics().layersCollide(0, obstacle));
    steps(100);
    EXPECT_LT(ghost.transform().position().y, -5.0f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, ChangingAnObjectsLayerAtRunTimeRefiltersItsPairs) {
    ground();
    Rigidbody& crate = dynamicBox("Crate", {0, 0.5f, 0});
    physics().setLayersCollide(world.layers().indexOf("Water"), 0, false);
    steps(20);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    crate.sceneObject().setLayer(world.layers().indexOf("Water"));
    // A resting body may be asleep, and would then not start to fall when its support stops
    // counting.
    crate.wakeUp();
    steps(30);
    EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, SimulationIsDeterministic) {
    auto run = [] {
        // Each run gets a world of its own, so neither inherits state from the other or from the
        // fixture.
        TestWorld other;
        SceneObject& floor = other.createObject("Ground");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().setSize({20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            SceneObject& crate = other.createObject("Crate");
            // Offsets and tilts make the crates hit each other unevenly, which gives small
            // differences a chance to grow. For i = 4 the position is (0.3, 5.4, 0) and the angles
            // are 28 and 44.
            crate.transform().setPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
            crate.transform().setEulerAngles({7.0f * i, 11.0f * i, 0});
            crate.addComponent<BoxCollider>();
            bodies.push_back(&crate.addComponent<Rigidbody>());
        }
        other.runFrames(150, 0.02f);
        std::vector<Vec3> positions;
        // Copied out as values, since the bodies do not outlive `other`, which ends with the
        // lambda.
        for (Rigidbody* body : bodies) {
            positions.push_back(body->transform().position());
        }
        return positions;
    };
    // Compared exactly and without a tolerance, so even a tiny difference between the runs fails.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsWorldTest, RemovingABodyAtRunTimeLeavesAStaticCollider) {
    ground();
    Rigidbody& shelf = dynamicBox("Shelf", {0, 4, 0}, {4, 0.2f, 4});
    SceneObject& shelfObject = shelf.sceneObject();
    steps(10);
    world.destroy(shelf);
    // Lets the destruction take effect before the height is read.
    world.frame(0.02f);
    EXPECT_EQ(shelfObject.getComponent<Rigidbody>(), nullptr);
    float heldAt = shelfObject.transform().position().y;
    steps(10);
    EXPECT_EQ(shelfObject.transform().position().y, heldAt);
    Rigidbody& crate = dynamicBox("Crate", {0, heldAt + 2, 0});
    steps(150);
    // 0.6 is half the shelf's thickness, 0.1, plus half the crate's height, 0.5.
    EXPECT_NEAR(crate.transform().position().y, heldAt + 0.6f, 0.03f);
    EXPECT_EQ(crate.sceneObject().getComponent<BoxCollider>()->attachedRigidbody(), &crate);
}

TEST_F(PhysicsWorldTest, AddingABodyAtRunTimeMakesAStaticColliderFall) {
    ground();
    SceneObject& crate = object("Crate", {0, 3, 0});
    crate.addComponent<BoxCollider>();
    steps(20);
    // Without a body the collider is static, so the height is compared exactly.
    EXPECT_EQ(crate.transform().position().y, 3.0f);
    crate.addComponent<Rigidbody>();
    steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, ChangingTheShapesOfAMovingBodyKeepsItsMotion) {
    Rigidbody& body = dynamicBox("Body", {0, 5, 0});
    body.setUseGravity(false);
    body.setVelocity({2, 0, 0});
    steps(5);
    auto& extra = body.sceneObject().addComponent<SphereCollider>();
    extra.setCenter({0, 1, 0});
    body.sceneObject().getComponent<BoxCollider>()->setSize({2, 1, 1});
    steps(5);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    world.destroyImmediate(extra);
    steps(5);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    // Three runs of 5 steps at a steady 2 units per second: 2 * 15 * 0.02 = 0.6. Losing speed at
    // one of the shape changes would leave the body short of that.
    EXPECT_NEAR(body.transform().position().x, 2.0f * 15 * 0.02f, 1e-3f);
}

TEST_F(PhysicsWorldTest, DisablingABodyStopsItAndEnablingItResumes) {
    Rigidbody& ball = dynamicSphere("Ball", {0, 10, 0});
    steps(10);
    ball.setEnabled(false);
    float stoppedAt = ball.transform().position().y;
    steps(10);
    EXPECT_EQ(ball.transform().position().y, stoppedAt);
    ball.setEnabled(true);
    steps(10);
    EXPECT_LT(ball.transform().position().y, stoppedAt);
}

TEST_F(PhysicsWorldTest, DestroyingAJointedBodyReleasesTheOther) {
    Rigidbody& anchor = dynamicBox("Anchor", {0, 5, 0});
    anchor.setIsKinematic(true);
    Rigidbody& load = dynamicBox("Load", {0, 3.5f, 0});
    load.sceneObject().addComponent<FixedJoint>().setConnectedBody(&anchor);
    steps(20);
    // The joint keeps the load 1.5 below the kinematic anchor, as they were placed, against
    // gravity.
    EXPECT_NEAR(load.transform().position().y, 3.5f, 0.01f);
    world.destroy(anchor.sceneObject());
    steps(20);
    // Free fall over 0.4 s is about 0.8, from 3.5 down to 2.7.
    EXPECT_LT(load.transform().position().y, 3.0f);
}

TEST_F(PhysicsWorldTest, ANestedBodyKeepsItsSimulatedPoseWhenItsParentMoves) {
    ground();
    Rigidbody& parent = dynamicBox("Parent", {0, 0.5f, 0});
    SceneObject& child = object("Child", {5, 3, 0});
    child.transform().setParent(&parent.transform());
    child.addComponent<BoxCollider>();
    Rigidbody& childBody = child.addComponent<Rigidbody>();
    steps(150);
    // The child falls by its own body although it is parented. Had it kept its offset to the
    // resting parent, it would still be near 3.
    EXPECT_NEAR(child.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(child.transform().position().x, 5.0f, 0.02f);
    EXPECT_NEAR(parent.transform().position().x, 0.0f, 0.02f);
    // The collider belongs to the body on its own object, not to the parent's body further up.
    EXPECT_EQ(child.getComponent<BoxCollider>()->attachedRigidbody(), &childBody);
}

}  // namespace
}  // namespace engine::testing
