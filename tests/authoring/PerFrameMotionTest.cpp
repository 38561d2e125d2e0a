// The per-frame motion components: distance limits, following, constant motion,
// held rotations and heights, movement-driven animation and rigid-body syncing.

#include "authoring/motion/KeepTransformBetweenTwoTransforms.h"
#include "authoring/motion/LimitDistanceBetweenObjects.h"
#include "authoring/motion/MaintainConstantRigibodyVelocity.h"
#include "authoring/motion/MaintainRotation.h"
#include "authoring/motion/MoveConstantly.h"
#include "authoring/motion/OrientAndAnimateAccordingToMovement.h"
#include "authoring/motion/RotateAround.h"
#include "authoring/motion/SmoothFollowTransform.h"
#include "authoring/motion/SyncRigidbodyPositions.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <gmock/gmock.h>

#include <string>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;
using UpdateType = LimitDistanceBetweenObjects::UpdateType;

// Components whose fields matter at enabling come from `inactive`, so a test can fill the fields
// first and then switch the object on.
class PerFrameMotionTest : public AuthoringFixture {
protected:
    engine::Transform& at(const std::string& name, engine::Vec3 position) {
        engine::Transform& made = object(name).transform();
        made.setPosition(position);
        return made;
    }
    /// A limit of 2 between A at (1, 0, 0) and B at the origin, ticked once in
    /// place.
    LimitDistanceBetweenObjects& limit(bool leadingMovesBack, UpdateType updateType) {
        // The object stays off until both ends, the distance and the phase are set, so the
        // component never runs half configured.
        auto& made = inactive<LimitDistanceBetweenObjects>("Limit");
        made.objectA = &at("A", {1, 0, 0});
        made.objectB = &at("B", {0, 0, 0});
        made.maxDistance = 2;
        made.leadingObjectMovesBackToFollowed = leadingMovesBack;
        made.updateType = updateType;
        made.sceneObject().setActive(true);
        // A starts 1 away from B, inside the limit of 2, so this frame corrects nothing and a test
        // can move A from a settled state.
        world.frame(kEighth);
        return made;
    }
};

TEST_F(PerFrameMotionTest, LimitDistancePutsBackTheLeaderOrDragsTheFollower) {
    struct Case {
        bool leadingMovesBack;
        engine::Vec3 a;
        engine::Vec3 b;
    };
    // With A moved to x = 3 and B at 0, the distance is 3 and the excess is 1. Either A goes back
    // by 1 to x = 2 and B stays, or A stays and B is pulled 1 along to x = 1.
    for (const Case& c : {Case{true, {2, 0, 0}, {0, 0, 0}}, Case{false, {3, 0, 0}, {1, 0, 0}}}) {
        SCOPED_TRACE(c.leadingMovesBack ? "leader moves back" : "follower dragged");
        LimitDistanceBetweenObjects& limited = limit(c.leadingMovesBack, UpdateType::Update);
        limited.objectA->setPosition({3, 0, 0});
        world.frame(kEighth);
        EXPECT_TRUE(near(limited.objectA->position(), c.a));
        EXPECT_TRUE(near(limited.objectB->position(), c.b));
        EXPECT_TRUE(near(limited.lastPositionObjectA, {3, 0, 0})) << "read before correcting";
        // Switched off so that this limit does not go on ticking during the next case's frames.
        limited.sceneObject().setActive(false);
    }
}

TEST_F(PerFrameMotionTest, LimitDistanceTicksOnlyInItsPhase) {
    LimitDistanceBetweenObjects& physics = limit(true, UpdateType::FixedUpdate);
    physics.objectA->setPosition({3, 0, 0});
    world.frame(0.005f);  // too short for a physics step
    EXPECT_FLOAT_EQ(physics.objectA->position().x, 3);
    // Together with the frame before, 0.025 s has now gathered, which is enough for a physics
    // step, and A is put back to 2 from B.
    world.frame(0.02f);
    EXPECT_FLOAT_EQ(physics.objectA->position().x, 2);
    physics.sceneObject().setActive(false);

    LimitDistanceBetweenObjects& endOfFrame = limit(true, UpdateType::EndOfFrame);
    endOfFrame.objectA->setPosition({3, 0, 0});
    // The callback runs during the update of the frame below and still sees A at 3, which shows
    // that the correction comes later in that same frame.
    inNextUpdate([&] { EXPECT_FLOAT_EQ(endOfFrame.objectA->position().x, 3); });
    world.frame(kEighth);
    EXPECT_FLOAT_EQ(endOfFrame.objectA->position().x, 2);
}

TEST_F(PerFrameMotionTest, SmoothFollowClosesAGapAtItsSpeedAndHonoursItsThreshold) {
    auto& follower = inactive<SmoothFollowTransform>("Follower");
    engine::Transform& target = at("Target", {3, 1, 0});
    follower.target = &target;
    follower.moveToTargetOnEnable = false;
    follower.ignoreY = true;
    follower.sceneObject().setActive(true);
    // Sixteen frames of an eighth make 2 s, and the follower covers 2 units from the origin, so it
    // moves at 1 unit per second. The target's height of 1 is ignored and y stays 0.
    world.frames(16, kEighth);
    EXPECT_TRUE(near(follower.transform().position(), {2, 0, 0}));
    // Another 2 s would allow 2 more units, but just 1 is left, so the step has to be cut short at
    // the target.
    world.frames(16, kEighth);
    EXPECT_TRUE(near(follower.transform().position(), {3, 0, 0})) << "no overshoot";

    // The new gap is 0.5, below the required 1, so the follower stays at x = 3.
    follower.distanceRequiredToMove = 1;
    target.setPosition({3.5f, 0, 0});
    world.frames(4, kEighth);
    EXPECT_FLOAT_EQ(follower.transform().position().x, 3);

    // The jump to the target belongs to enabling, hence the off and on. It takes effect without a
    // frame and closes the gap of 0.5 that the threshold had held open.
    follower.setEnabled(false);
    follower.moveToTargetOnEnable = true;
    follower.setEnabled(true);
    EXPECT_TRUE(near(follower.transform().position(), {3.5f, 0, 0}));
}

TEST_F(PerFrameMotionTest, KeepBetweenDropsAtOnceAndClimbsBackSlowly) {
    auto& keeper = inactive<KeepTransformBetweenTwoTransforms>("Keeper");
    engine::Transform& a = at("A", {-1, 0, 0});
    engine::Transform& b = at("B", {1, 0, 0});
    // The target starts away from the line between A and B, so x and z must be pulled to the
    // midpoint, while y = 2 is already the wanted height.
    keeper.target = &at("Target", {5, 2, 5});
    keeper.betweenA = &a;
    keeper.betweenB = &b;
    keeper.sceneObject().setActive(true);
    world.frame(kEighth);
    EXPECT_TRUE(near(keeper.target->position(), {0, 2, 0}));

    // The midpoint falls to y = -1, so the wanted height is 1, and a single frame is enough to get
    // down there.
    a.setPosition({-1, -1, 0});
    b.setPosition({1, -1, 0});
    world.frame(kEighth);
    EXPECT_TRUE(near(keeper.target->position(), {0, 1, 0}));

    // The midpoint is back at 0 and the wanted height at 2, but upwards the target gains just 0.1
    // in the second that passes, from 1 to 1.1.
    a.setPosition({-1, 0, 0});
    b.setPosition({1, 0, 0});
    world.frames(8, kEighth);  // 1 s at 0.1 units per second, below the wanted 2 above
    EXPECT_NEAR(keeper.target->position().y, 1.1f, 1e-4f);
}

TEST_F(PerFrameMotionTest, OrientAndAnimateWaitsHalfASecondInTheMovingState) {
    engine::SceneObject& walker = object("Walker");
    auto& oriented = walker.addComponent<OrientAndAnimateAccordingToMovement>();
    oriented.animator = &walker.addComponent<engine::Animator>();
    // The walker is moved before each frame, so the component finds a new position 0.1 further
    // along x whenever it runs.
    auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            walker.transform().setPosition(walker.transform().position() +
                                           engine::Vec3(0.1f, 0, 0));
            world.frame(0.1f);
        }
    };
    walk(30);
    EXPECT_TRUE(near(walker.transform().forward(), {1, 0, 0}, 1e-3f));
    // One frame without movement is enough here, because the walk lasted 3 s and the half second
    // counts from the change of state, not from the last movement.
    world.frame(0.1f);
    EXPECT_FALSE(oriented.moving) << "the last change was long ago";

    log.clear();
    walk(2);  // stops 0.2 s after it started moving
    // Four frames, 0.4 s, have passed since the walk began, so the walker still counts as moving
    // though it stands still. Two more frames make 0.6 s and let the state change.
    world.frames(2, 0.1f);
    EXPECT_TRUE(oriented.moving);
    world.frames(2, 0.1f);
    EXPECT_FALSE(oriented.moving);
    // Exactly two entries, in this order: the state is logged when it changes, not on each frame.
    EXPECT_THAT(log.texts(engine::LogLevel::Info),
                ElementsAre("setMoving: True", "setMoving: False"));
}

TEST_F(PerFrameMotionTest, RotateAroundOrbitsItsPivotAndIgnoresAZeroAxis) {
    auto& orbit = inactive<RotateAround>("Orbit");
    orbit.target = &at("Moon", {2, 0, 0});
    orbit.pivot = &at("Planet", {1, 0, 0});
    orbit.angle = 90;
    orbit.sceneObject().setActive(true);
    world.frames(8, kEighth);
    EXPECT_TRUE(near(orbit.target->position(), {2, 0, 0})) << "zero axis: left alone";

    // The angle is per second, so 8 frames turn the moon by 90 degrees. Its offset from the planet
    // goes from (1, 0, 0) to (0, 0, -1), which puts it at (1, 0, -1).
    orbit.axis = {0, 1, 0};
    world.frames(8, kEighth);
    EXPECT_TRUE(near(orbit.target->position(), {1, 0, -1}));
}

TEST_F(PerFrameMotionTest, MaintainRotationWinsOverTheFrameAndMoveConstantlyScales) {
    auto& held = inactive<MaintainRotation>("Held");
    held.rotation = {0, 90, 0};
    auto& mover = held.sceneObject().addComponent<MoveConstantly>();
    mover.target = &held.transform();
    mover.moveDelta = {1, 0, 0};
    mover.setMultiplier(2);
    held.sceneObject().setActive(true);
    // Another writer turns the object during the update, and the held rotation must still be the
    // one left at the end.
    inNextUpdate([&] { held.transform().setRotation(engine::math::fromEuler({45, 0, 0})); });
    world.frames(8, kEighth);
    // A turn of 90 degrees about y takes forward from +z to +x. The movement is 1 times the
    // multiplier 2 over 1 s, and it follows the world's x axis: along the object's own turned axis
    // it would have gone to -z.
    EXPECT_TRUE(near(held.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(near(held.transform().position(), {2, 0, 0}));
}

TEST_F(PerFrameMotionTest, RigidbodyHelpersActEachPhysicsStep) {
    engine::SceneObject& ball = object("Ball");
    auto& body = ball.addComponent<engine::Rigidbody>();
    auto& keeper = ball.addComponent<MaintainConstantRigibodyVelocity>();
    keeper.rb = &body;
    keeper.velocity = {1, 0, 0};
    auto& sync = ball.addComponent<SyncRigidbodyPositions>();
    sync.from = &body;
    sync.to = &at("Shadow", {0, -5, 0});
    world.frames(50, 0.02f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-4f);
    // Earth gravity adds about 0.2 in a step of 0.02 s, so the tolerance admits one step's worth
    // but no build-up over the 50 steps.
    EXPECT_NEAR(body.velocity().y, 0, 0.25f) << "gravity undone each step";
    // The shadow started 5 below. The tolerance leaves room for it to trail the body by a step,
    // which is 0.02 at this speed.
    EXPECT_TRUE(near(sync.to->position(), body.position(), 0.05f));
}

}  // namespace
}  // namespace posegame::testing
