// The tween movers: objects moved, turned and scaled by one tween, and the
// camera rig's angles.

#include "authoring/motion/MoveConstantly.h"
#include "authoring/movers/MoveBy.h"
#include "authoring/movers/MovePitchTo.h"
#include "authoring/movers/MoveTo.h"
#include "authoring/movers/MoveYawBy.h"
#include "authoring/movers/RotateBy.h"
#include "authoring/movers/RotateTo.h"
#include "authoring/movers/RotateToFaceTarget.h"
#include "authoring/movers/ScaleTo.h"
#include "authoring/physics/ApplyForce.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <string>

namespace posegame::testing {
namespace {

// Enables movers and runs frames until their tweens are over, then compares the moved transform or
// the camera rig's angles with the expected end. A mover is made inactive, given its references
// and settings, and activated, which starts its tween; disabling and enabling it again starts
// another. Some tests disable a mover halfway to see whether its tween stops or runs on. The last
// test activates movers that lack a reference and counts the warnings they log.
class TweenMoversTest : public AuthoringFixture {
protected:
    /// A main camera carrying the multi-target rig.
    CameraMultiTarget& rig() {
        engine::SceneObject& camera = object("Main Camera");
        // The yaw and pitch tests never hand this rig to their movers, which have to find it in
        // the scene by themselves.
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        return camera.addComponent<CameraMultiTarget>();
    }
    /// Runs frames of 1/8 s until `seconds` have passed.
    void runFor(float seconds) { world.frames(static_cast<int>(seconds / kEighth), kEighth); }
};

// One MoveTo setup and the position where the moved object must end.
struct MoveToCase {
    std::string name;
    float duration;
    // Keeps the object's own height: starting at y 5 with a goal at y 2, it ends at y 5.
    bool ignoreAxisY;
    // Scales the goal axis by axis: {4, 2, -3} times {1, 0, 1} gives {4, 0, -3}.
    engine::Vec3 multiplier;
    engine::Vec3 expected;
};

TEST_F(TweenMoversTest, MoveToEndsOnTheTargetWithIgnoredAxesAndMultiplier) {
    const engine::Vec3 start{0, 5, 0};
    const engine::Vec3 goal{4, 2, -3};
    const MoveToCase cases[] = {
        {"plain", 0.5f, false, engine::Vec3(1), goal},
        {"keeps its height", 0.5f, true, engine::Vec3(1), {4, 5, -3}},
        {"height 0", 0.5f, false, {1, 0, 1}, {4, 0, -3}},
        {"at once", 0, false, engine::Vec3(1), goal},
    };
    for (const MoveToCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& moved = object("Moved " + c.name);
        moved.transform().setPosition(start);
        auto& mover = inactive<MoveTo>("Mover " + c.name);
        // No optionalTarget is set, so the mover's own position serves as the goal.
        mover.transform().setPosition(goal);
        mover.movedObject = &moved.transform();
        mover.duration = c.duration;
        mover.ignoreAxisY = c.ignoreAxisY;
        mover.multiplier = c.multiplier;
        mover.sceneObject().setActive(true);
        // A duration of 0 must place the object within the enabling call; the check after the
        // frames then shows that it stays there.
        if (c.duration == 0) {
            EXPECT_TRUE(near(moved.transform().position(), c.expected)) << "before any frame";
        }
        runFor(1);
        EXPECT_TRUE(near(moved.transform().position(), c.expected));
    }
}

// The duration keeps its default. The checks need the tween to be under way after 0.5 s and
// finished 1 s later.
TEST_F(TweenMoversTest, MoveToDisabledHalfwayStopsUnlessItKeepsItsTweens) {
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killTweenOnDisable" : "keeps running");
        engine::SceneObject& moved = object("Moved");
        engine::SceneObject& target = object("Target");
        target.transform().setPosition({8, 0, 0});
        target.transform().setRotation(engine::math::fromEuler({0, 90, 0}));
        auto& mover = inactive<MoveTo>("Mover");
        mover.movedObject = &moved.transform();
        mover.optionalTarget = &target.transform();
        mover.rotate = true;
        mover.killTweenOnDisable = kill;
        mover.sceneObject().setActive(true);
        runFor(0.5f);
        // One tween for the position and, because rotate is set, one for the rotation.
        EXPECT_EQ(mover.tweens.size(), 2u);
        mover.setEnabled(false);
        const float stoppedAt = moved.transform().position().x;
        // The wide bounds only establish that the object is between 0 and 8, so the test does not
        // depend on the easing curve.
        EXPECT_GT(stoppedAt, 0.5f);
        EXPECT_LT(stoppedAt, 7.5f);
        runFor(1);
        if (kill) {
            EXPECT_FLOAT_EQ(moved.transform().position().x, stoppedAt);
            EXPECT_TRUE(mover.tweens.empty());
        } else {
            // Here the tweens run on without their mover and complete both the move and the turn.
            EXPECT_TRUE(near(moved.transform().position(), {8, 0, 0}));
            EXPECT_LT(
                engine::math::angle(moved.transform().rotation(), target.transform().rotation()),
                0.01f);
        }
    }
}

TEST_F(TweenMoversTest, MoveByMovesRelativelyAndItsTweenOutlivesItsDisabling) {
    engine::SceneObject& moved = object("Moved");
    moved.transform().setPosition({1, 1, 1});
    auto& mover = inactive<MoveBy>("Mover");
    mover.movedObject = &moved.transform();
    mover.moveBy = {0, 2, 0};
    mover.duration = 0.5f;
    // The mover disables itself during its own enabling, before any frame has moved the object,
    // and the tween still has to finish.
    mover.disableThisRightAway = true;
    mover.sceneObject().setActive(true);
    EXPECT_FALSE(mover.enabled());
    runFor(1);
    EXPECT_TRUE(near(moved.transform().position(), {1, 3, 1}));
    // The offset is added to the current position, so y goes from 1 to 3 on the first enabling and
    // from 3 to 5 on this one.
    mover.setEnabled(true);  // each enabling moves again, from where it is
    runFor(1);
    EXPECT_TRUE(near(moved.transform().position(), {1, 5, 1}));
}

TEST_F(TweenMoversTest, RotateToFaceTargetWithYIgnoredTurnsOnlyAboutTheVertical) {
    engine::SceneObject& turned = object("Turned");
    engine::SceneObject& target = object("Target");
    target.transform().setPosition({3, 10, 3});
    auto& facer = inactive<RotateToFaceTarget>("Facer");
    facer.rotatedObject = &turned.transform();
    facer.targetToFace = &target.transform();
    // Drops the height difference: the direction to {3, 10, 3} becomes {1, 0, 1}, and the object
    // stays upright.
    facer.ignoreAxis.y = true;
    facer.rotateConstantlyInUpdate = true;
    facer.sceneObject().setActive(true);
    // A single frame is enough, because rotateConstantlyInUpdate turns the object fully towards
    // its target without waiting for the tween.
    world.frame();
    const engine::Vec3 diagonal = glm::normalize(engine::Vec3(1, 0, 1));
    EXPECT_TRUE(near(turned.transform().forward(), diagonal));
    EXPECT_TRUE(near(turned.transform().up(), {0, 1, 0}));

    // The enabling starts a tween as well; once that is over, the next turn can come only from the
    // update.
    runFor(0.5f);                                 // past the enabling's tween
    target.transform().setPosition({-3, -4, 0});  // followed at once each frame
    world.frame();
    EXPECT_TRUE(near(turned.transform().forward(), {-1, 0, 0}));
}

TEST_F(TweenMoversTest, MoveYawByZeroFindsTheRigForLaterTurns) {
    CameraMultiTarget& camera = rig();
    camera.Yaw = 10;
    auto& turner = inactive<MoveYawBy>("Turner");
    // moveBy is left at its default of no turn, so this enabling leaves the yaw at 10 but still
    // gets hold of the rig that moveYawBy needs below.
    turner.duration = 0.5f;
    turner.sceneObject().setActive(true);
    runFor(1);
    EXPECT_FLOAT_EQ(camera.Yaw, 10);
    // Called directly, the turn takes effect at once, with no frame between it and the check.
    turner.moveYawBy(30);
    EXPECT_FLOAT_EQ(camera.Yaw, 40);

    // Goes through the tween this time: 40 - 90 = -50 after 0.5 s, compared with a small
    // tolerance.
    turner.moveBy = -90;
    turner.setEnabled(false);
    turner.setEnabled(true);
    runFor(1);
    EXPECT_NEAR(camera.Yaw, -50, 1e-3f);
}

TEST_F(TweenMoversTest, MovePitchToStopsWhereItIsWhenDisabledAndWarnsWithoutARig) {
    auto& pitcher = inactive<MovePitchTo>("Pitcher");
    pitcher.targetPitch = 60;
    pitcher.duration = 1;
    pitcher.sceneObject().setActive(true);
    EXPECT_TRUE(log.mentions("MovePitchTo 'Pitcher' finds no CameraMultiTarget"));

    CameraMultiTarget& camera = rig();
    // The first enabling found no rig, so the mover is enabled again to make it search once more.
    pitcher.setEnabled(false);
    pitcher.setEnabled(true);
    runFor(0.5f);
    pitcher.setEnabled(false);
    const float stoppedAt = camera.Pitch;
    // Shows that the pitch was stopped on its way to 60, neither at its start nor at its end,
    // whatever the easing.
    EXPECT_GT(stoppedAt, 5);
    EXPECT_LT(stoppedAt, 55);
    runFor(1);
    EXPECT_FLOAT_EQ(camera.Pitch, stoppedAt);
}

}  // namespace
}  // namespace posegame::testing

namespace posegame::testing {
namespace {

/// Adds a mover of type T with its reference left empty to `object`.
template <class T>
engine::Component& addMover(engine::SceneObject& object) {
    // Returning the base type gives every instantiation the same signature, so all of them fit the
    // function pointer in the case table.
    return object.addComponent<T>();
}

/// A facer that would turn each frame, with its target set and nothing to turn.
engine::Component& addFacer(engine::SceneObject& object) {
    auto& facer = object.addComponent<RotateToFaceTarget>();
    // Any valid transform will do here; it is set so that rotatedObject is the one reference left
    // empty.
    facer.targetToFace = &object.transform();
    // Gives the facer work in every frame, so a warning repeated by its update would show in the
    // count.
    facer.rotateConstantlyInUpdate = true;
    return facer;
}

TEST_F(TweenMoversTest, AMissingReferenceIsWarnedOnceAndMovesNothing) {
    struct Case {
        const char* warning;
        engine::Component& (*add)(engine::SceneObject&);
    };
    const Case cases[] = {
        {"MoveTo on 'Mover' has no movedObject", &addMover<MoveTo>},
        {"MoveBy on 'Mover' has no movedObject", &addMover<MoveBy>},
        {"RotateBy on 'Mover' has no target", &addMover<RotateBy>},
        {"RotateTo on 'Mover' has no rotatedObject", &addMover<RotateTo>},
        {"ScaleTo on 'Mover' has no scaledObject", &addMover<ScaleTo>},
        {"ApplyForce on 'Mover' has no rb", &addMover<ApplyForce>},
        {"MoveConstantly on 'Mover' has no target", &addMover<MoveConstantly>},
        {"RotateToFaceTarget on 'Mover' has no rotatedObject", &addFacer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Each case counts its own warnings, so those of the case before must be gone.
        log.clear();
        engine::SceneObject& mover = object("Mover");
        // Deactivated before the component is added, so addFacer can fill its fields before the
        // enabling looks at them.
        mover.setActive(false);
        c.add(mover);
        mover.setActive(true);
        // Four frames, enough for a warning logged per frame to push the count above 1.
        runFor(0.5f);
        EXPECT_TRUE(log.mentions(c.warning));
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << "once, not every frame";
        // Removed at once, so that this mover cannot log into the next case, which uses the same
        // object name.
        world.destroyImmediate(mover);
    }
}

}  // namespace
}  // namespace posegame::testing
