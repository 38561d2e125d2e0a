/*
 * Exercises the guide-point components inside a small test level, checking after a counted number
 * of frames what a component did to the point, its handle, the effector, the plane or a picked-up
 * object. The fixture supplies a right-hand IK point whose goal lies kGoalOffset away from the
 * hand. Scripts under test are mostly created inactive, given their fields and then activated, so
 * their creation hooks see the configured values. Tests that loop over cases share one world, so
 * they put changed state back and destroy the script before the next case. The last test reads
 * several of the components from content text instead of building them in code.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentReader.h"
#include "engine/haptics/Haptics.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameBoot.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/components/AutocompleteGuidePoint.h"
#include "gameplay/guidepoints/components/ChangeGuidePointRotation.h"
#include "gameplay/guidepoints/components/IKGuidePointTouchPlaneConfigurator.h"
#include "gameplay/guidepoints/components/LimbStretchHack.h"
#include "gameplay/guidepoints/components/MoveEffectorTo.h"
#include "gameplay/guidepoints/components/MoveGuideControlPointConstantly.h"
#include "gameplay/guidepoints/components/MoveGuideControlPointOnTouch.h"
#include "gameplay/guidepoints/components/PickUpObjectWhenClose.h"
#include "gameplay/guidepoints/components/ResetIKGuidePoints.h"
#include "gameplay/guidepoints/components/SetTouchScaleForAllGuidePoints.h"
#include "gameplay/guidepoints/components/TriggerEventOnGuidePointTouch.h"
#include "gameplay/guidepoints/components/VibrateGuidePointImpact.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <memory>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

const Vec3 kGoalOffset{-0.2f, 0.3f, 0};

/// A level with one character, an IK step moving its right hand by kGoalOffset and an IK point
/// on that hand; components under test go on objects inside the level.
class GuidePointComponentsTest : public GuidePointFixture {
protected:
    GuidePointComponentsTest()
        : body(addCharacter("Girl")),
          provider(addIkStep(body, {EffectorType::RightHand}, kGoalOffset)),
          point(addPoint<IKGuidePoint>("Right Hand Point")) {
        // Both fields are set after the component was added but before a frame has run, so the
        // start-up in startUp() finds them filled in.
        point.ik = &body;
        point.effectorType = EffectorType::RightHand;
    }

    /// Runs the point through its start-up: initialised and its entries found.
    void startUp() { world.frames(5); }
    // This is the skeleton's bone, not the effector that pulls it; the bones were bound in
    // addCharacter, before the constructor body runs.
    engine::Transform& hand() { return *body.boneOf(EffectorType::RightHand); }
    // Counts the whole request list, so tests compare it with a count taken earlier instead of
    // expecting an absolute number.
    int hapticsCount() {
        return static_cast<int>(world.service<engine::Haptics>().requests().size());
    }

    // The object is activated before this returns, so whatever a component does on creation can be
    // checked straight away, without running a frame.
    template <class T, class Configure>
    T& addScript(Configure configure) {
        return addConfigured<T>("Script", &levelObject->transform(), configure);
    }

    // Members are initialised in the order they are declared here. The body must stay above the
    // provider, because addIkStep measures the goal pose from its bones.
    engine::IkBody& body;
    IKProgressProvider& provider;
    IKGuidePoint& point;
};

struct AutocompleteCase {
    bool afterShortDelay;
    float duration;
    // Whether the effector has reached the goal 0.5 s after autocompletion began, which tells the
    // two durations apart.
    bool solvedAfterHalfASecond;
};

class AutocompleteGuidePointTest : public GuidePointComponentsTest,
                                   public ::testing::WithParamInterface<AutocompleteCase> {};

TEST_P(AutocompleteGuidePointTest, SolvesAfterTenEndsOfFrameWithTheChosenDuration) {
    AutocompleteCase c = GetParam();
    startUp();
    // The goal is read before the script exists, so the later comparisons use a position the
    // solving itself cannot have changed.
    Vec3 goal = point.getTargetPosition();
    addScript<AutocompleteGuidePoint>([&](AutocompleteGuidePoint& s) {
        s.guidePoint = &point;
        s.afterShortDelay = c.afterShortDelay;
        s.duration = c.duration;
    });
    // Nine frames must leave the point unsolved and the tenth must solve it, so a wait that is one
    // frame too short or too long fails.
    world.frames(9);
    EXPECT_FALSE(point.autocompleted);
    world.frame();
    // The flag is raised when the solving begins, not when it arrives: with a duration of 2 it is
    // already true here while the effector is still on its way.
    EXPECT_TRUE(point.autocompleted);
    runSeconds(0.5f);
    // Compares two truth values, so the slow case also fails if the effector arrives early. With
    // {true, 3} it must be within 0.001 of the goal after 30 frames; with {false, 2} it must not
    // be.
    EXPECT_EQ(glm::length(point.effector->position() - goal) < 1e-3f, c.solvedAfterHalfASecond);
    // Adds the full duration to the half second already run, so the slow case has had 2.5 s for a
    // 2 s move.
    runSeconds(c.duration);
    expectNear(point.effector->position(), goal, 1e-3f);
}

// The short delay solves in 0.5 s whatever `duration` says; otherwise `duration` counts.
INSTANTIATE_TEST_SUITE_P(Durations, AutocompleteGuidePointTest,
                         ::testing::Values(AutocompleteCase{true, 3, true},
                                           AutocompleteCase{false, 2, false}));

TEST_F(GuidePointComponentsTest, AutocompletingAnAlreadySolvedIkPointChangesNothing) {
    startUp();
    ASSERT_TRUE(point.autocomplete(0.5f));
    // One second outlasts the 0.5 s solve, so the count and positions below are taken once
    // everything has settled.
    runSeconds(1);
    int vibrations = hapticsCount();
    Vec3 effector = point.effector->position();
    Vec3 handle = point.controlPoint->position();

    addScript<AutocompleteGuidePoint>([&](AutocompleteGuidePoint& s) { s.guidePoint = &point; });
    // Two frames more than the ten the script waits, so it has certainly made its attempt before
    // the checks.
    world.frames(12);
    EXPECT_TRUE(point.autocompleted);
    EXPECT_EQ(hapticsCount(), vibrations);
    expectNear(point.effector->position(), effector);
    expectNear(point.controlPoint->position(), handle);
}

TEST_F(GuidePointComponentsTest, ResetsEveryListedIkPointAndSkipsMissingOnes) {
    startUp();
    ASSERT_TRUE(point.autocomplete(0.5f));
    addScript<ResetIKGuidePoints>([&](ResetIKGuidePoints& s) {
        // The null entry comes first, so the reset of the point also proves that the loop goes on
        // after a gap.
        s.guidePoints = {nullptr, &point};
    });
    // No frame runs in between: the reset happens while the script is being activated. The point
    // then goes through its initialisation again, which four frames are enough for.
    EXPECT_FALSE(point.autocompleted);
    EXPECT_FALSE(point.initialized);
    world.frames(4);
    EXPECT_TRUE(point.initialized);
}

TEST_F(GuidePointComponentsTest, SetsTheScaleOfEveryGuidePointsPlaneAfterFourFrames) {
    // A second plane whose point is inactive by then; the fixture's plane is a slowed one.
    auto& fastPlane =
        world.createObject("Fast Plane", &levelObject->transform()).addComponent<TouchPlane>();
    engine::SceneObject& hidden = world.createObject("Hidden Point", &fastPlane.transform());
    hidden.addComponent<GuidePoint>();
    // The hidden point gets one active frame before it is switched off. Its plane must still be
    // rescaled below, so inactive points count too.
    world.frame();
    hidden.setActive(false);
    struct Case {
        bool skipSlowPlanes;
        float slowPlaneAfter;
    };
    for (Case c : {Case{true, 0.7f}, Case{false, 1.3f}}) {
        SCOPED_TRACE(c.skipSlowPlanes);
        // Both scales are set again for each case, since the previous script has changed at least
        // one of them. At 0.7 this plane is below one, so it keeps its scale when slow planes are
        // skipped and becomes 1.3 otherwise.
        plane->movementScale = 0.7f;
        fastPlane.movementScale = 1;
        auto& script =
            addScript<SetTouchScaleForAllGuidePoints>([&](SetTouchScaleForAllGuidePoints& s) {
                s.touchMovementScale = 1.3f;
                s.ignoreTouchPlanesWithMovementScaleBelowOne = c.skipSlowPlanes;
            });
        // Nothing may change during four frames; the fifth applies the scale.
        world.frames(4);
        EXPECT_FLOAT_EQ(fastPlane.movementScale, 1);
        world.frame();
        EXPECT_FLOAT_EQ(fastPlane.movementScale, 1.3f);
        EXPECT_FLOAT_EQ(plane->movementScale, c.slowPlaneAfter);
        // Removes the finished script so that only the next case's script is at work on the shared
        // planes.
        world.destroyImmediate(script.sceneObject());
    }
}

/// The mover on the right-hand point, moving its handle on y between 0.2 (up) and 1.6
/// (down), with counters for its two events.
class MoveGuideControlPointOnTouchTest : public GuidePointComponentsTest {
protected:
    MoveGuideControlPointOnTouchTest() {
        point.allowSnapControlPointBackToBoneOnTouchUp = false;  // the handle stays put
        startUp();
        // Read after start-up, so it is the handle's place once the point is initialised. The
        // tests use its x and z to show that the mover leaves those axes alone.
        handleStart = point.controlPoint->position();
    }

    MoveGuideControlPointOnTouch& addMover() {
        auto& mover = addScript<MoveGuideControlPointOnTouch>([&](MoveGuideControlPointOnTouch& m) {
            m.guidePoint = &point;
            // Two axes are marked, but only the first non-zero one, y, may be used. The x and z
            // values are far off on purpose: if z were applied too, the handle would end at 7
            // instead of at handleStart.z.
            m.axis = {0, 1, 1};
            m.valueWhenTouchDown = {5, 1.6f, 7};
            m.valueWhenTouchUp = {-5, 0.2f, -7};
        });
        // The counters are attached once the mover is already active, so an event raised during
        // activation itself would not be counted.
        mover.touchDownListeners.addListener([this] { ++downEvents; });
        mover.touchUpListeners.addListener([this] { ++upEvents; });
        return mover;
    }
    InputManager& input() { return level->inputManager.require(); }

    Vec3 handleStart{0};
    int downEvents = 0;
    int upEvents = 0;
};

TEST_F(MoveGuideControlPointOnTouchTest, MovesOnlyAlongTheFirstAxisAndKeepsTheEffectorOnIt) {
    addMover();
    world.frame();
    input().setTouchDown(true);
    // After 15 frames the handle is between its start and 1.6, and the down event has not come: it
    // belongs to the end of the move, not to the touch.
    runSeconds(0.25f);
    EXPECT_GT(point.controlPoint->position().y, handleStart.y);
    EXPECT_LT(point.controlPoint->position().y, 1.6f);
    EXPECT_EQ(downEvents, 0);
    runSeconds(0.3f);
    expectNear(point.controlPoint->position(), {handleStart.x, 1.6f, handleStart.z});
    expectNear(point.effector->position(), point.controlPoint->position());
    EXPECT_EQ(downEvents, 1);

    input().setTouchDown(false);
    // No frame has run since the release, so the up event is raised at once, unlike the down
    // event, which waits for the handle to arrive.
    EXPECT_EQ(upEvents, 1);
    runSeconds(0.6f);
    expectNear(point.controlPoint->position(), {handleStart.x, 0.2f, handleStart.z});
    expectNear(point.effector->position(), point.controlPoint->position());
    EXPECT_EQ(downEvents, 1);
}

TEST_F(MoveGuideControlPointOnTouchTest, AFingerLiftedBeforeTheMoveEndsRaisesNoDownEvent) {
    addMover();
    world.frame();
    input().setTouchDown(true);
    // Twelve frames are fewer than the 15 after which the test above still finds the handle
    // moving, so the finger lifts in mid-move. The pending down event must then be dropped for
    // good, even though a full second follows.
    runSeconds(0.2f);
    input().setTouchDown(false);
    runSeconds(1);
    EXPECT_EQ(downEvents, 0);
    EXPECT_EQ(upEvents, 1);
    expectNear(point.controlPoint->position(), {handleStart.x, 0.2f, handleStart.z});
}

TEST_F(MoveGuideControlPointOnTouchTest, TakesAFingerAlreadyDownAtStartAndListensOnlyWhileEnabled) {
    // The finger goes down before the mover exists, so the mover gets no notification of it and
    // has to read the present state from the input manager.
    input().setTouchDown(true);
    MoveGuideControlPointOnTouch& mover = addMover();
    runSeconds(0.6f);
    EXPECT_NEAR(point.controlPoint->position().y, 1.6f, 1e-4f);
    EXPECT_TRUE(mover.touchDown);

    // While disabled the mover must miss the release completely: no up event, and the handle
    // remains at 1.6 instead of going back to 0.2.
    mover.setEnabled(false);
    input().setTouchDown(false);
    runSeconds(0.6f);
    EXPECT_EQ(upEvents, 0);
    EXPECT_NEAR(point.controlPoint->position().y, 1.6f, 1e-4f);

    mover.setEnabled(true);
    // Down and up follow each other without a frame, so the single up event shows that the
    // listener is registered again as soon as the mover is enabled.
    input().setTouchDown(true);
    input().setTouchDown(false);
    EXPECT_EQ(upEvents, 1);
}

TEST_F(GuidePointComponentsTest, DriftsTheHandleUnlessItIsHeldAndThatPausesIt) {
    struct Case {
        bool touched, avoidMovingIfTouchDown;
        float expectedX;
    };
    startUp();
    // The expected 0.5 is a speed of 1 unit per second over 30 frames of 1/60 s. Only the case
    // with both the touch and the avoid flag stands still.
    for (Case c : {Case{false, true, 0.5f}, Case{true, true, 0}, Case{true, false, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << c.touched << c.avoidMovingIfTouchDown);
        auto& drift =
            addScript<MoveGuideControlPointConstantly>([&](MoveGuideControlPointConstantly& m) {
                m.guidePoint = &point;
                m.moveDelta = {1, 0, 0};
                m.avoidMovingIfTouchDown = c.avoidMovingIfTouchDown;
            });
        point.isTouchDown = c.touched;
        point.syncEffectorWithControlPointOnUpdate = true;  // the handle does not ride the bone
        // Measured afresh for each case, because the handle keeps the distance it drifted in the
        // case before.
        Vec3 start = point.controlPoint->position();
        world.frames(30);
        EXPECT_NEAR(point.controlPoint->position().x - start.x, c.expectedX, 1e-3f);
        world.destroyImmediate(drift.sceneObject());
    }
}

TEST_F(GuidePointComponentsTest, RaisesTheTouchEventOnlyForTheChosenChanges) {
    struct Case {
        bool onDown, onUp;
        int expected;
    };
    // Starting untouched, the sequence down, down, up, up, down holds three changes: two to down
    // and one to up. Repeated values must raise nothing, which gives 2, 1 and 3.
    for (Case c : {Case{true, false, 2}, Case{false, true, 1}, Case{true, true, 3}}) {
        SCOPED_TRACE(::testing::Message() << c.onDown << c.onUp);
        int raised = 0;
        auto& trigger =
            addScript<TriggerEventOnGuidePointTouch>([&](TriggerEventOnGuidePointTouch& t) {
                t.guidePoint = &point;
                t.notifyOnTouchDown = c.onDown;
                t.notifyOnTouchUp = c.onUp;
            });
        trigger.listeners.addListener([&raised] { ++raised; });
        for (bool down : {true, true, false, false, true}) {
            point.isTouchDown = down;
            // The flag is written directly, not through the plane, so the trigger needs a frame
            // after each value to notice the change.
            world.frame();
        }
        EXPECT_EQ(raised, c.expected);
        // Released again so that the next case's first "down" is a change; otherwise it would
        // count one touch fewer.
        point.isTouchDown = false;
        world.destroyImmediate(trigger.sceneObject());
    }
}

TEST_F(GuidePointComponentsTest, VibratesOnlyTheFirstTimeItIsEnabled) {
    // Taken before the component is created, because being activated by addScript is the first
    // enabling and makes the one vibration.
    int before = hapticsCount();
    auto& vibrate = addScript<VibrateGuidePointImpact>([](VibrateGuidePointImpact&) {});
    vibrate.setEnabled(false);
    vibrate.setEnabled(true);
    EXPECT_EQ(hapticsCount(), before + 1);
    EXPECT_TRUE(vibrate.vibrated);
}

TEST_F(GuidePointComponentsTest, TurnsThePointWhileItsHandleStaysInPlace) {
    point.transform().setPosition({1, 0, 0});
    point.controlPoint->setLocalPosition({0, 0, 1});
    // The handle is at (1, 0, 1). Turning the point 90 degrees about y would carry its child to
    // (2, 0, 0), so the component has to put the handle back after the turn.
    Vec3 handle = point.controlPoint->position();
    engine::Quat turn = engine::math::fromEuler({0, 90, 0});
    engine::SceneObject& object = world.createObject("Turn", &levelObject->transform());
    object.transform().setRotation(turn);
    // The object already has its rotation when the component is added, and the point is assigned
    // before the first frame, in which the turn is applied.
    object.addComponent<ChangeGuidePointRotation>().guidePoint = &point;
    world.frame();
    EXPECT_LT(engine::math::angle(point.transform().rotation(), turn), 0.01f);
    expectNear(point.controlPoint->position(), handle);
}

TEST_F(GuidePointComponentsTest, OrientsEachPointFromTheSourceSnapshotTowardsTheTarget) {
    engine::SceneObject& poses = world.createObject("Poses", &levelObject->transform());
    auto makePose = [&](const char* name, Vec3 handOffset) -> IKBoneOrientationCache& {
        auto& cache =
            world.createObject(name, &poses.transform()).addComponent<IKBoneOrientationCache>();
        cache.ik = &body;
        // Shifts the new snapshot in world space. The source keeps the hand's own place and the
        // target lies 0.5 along x, so the direction from one to the other is +x.
        cache.createType(EffectorType::RightHand)
            .transform()
            .translate(handOffset, engine::Space::World);
        return cache;
    };
    IKBoneOrientationCache& source = makePose("Source", {0, 0, 0});
    IKBoneOrientationCache& target = makePose("Target", {0.5f, 0, 0});
    auto& configurator = world.createObject("Configurator", &levelObject->transform())
                             .addComponent<IKGuidePointTouchPlaneConfigurator>();
    // The point is moved from the plane to the configurator, whose generate() works on it without
    // being handed a reference.
    point.transform().setParent(&configurator.transform());
    // An offset that generate() must clear: the control point is expected at local zero
    // afterwards.
    point.controlPoint->setLocalPosition({0.3f, 0.1f, 0});
    configurator.sourcePose = &source;
    configurator.targetPose = &target;
    configurator.angleOffset = {0, 90, 0};

    configurator.generate();
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Info, "Orienting touch plane for effector RightHand"));
    expectNear(point.transform().position(), hand().position());
    // Facing +x, then turned a further 90 degrees about y: facing -z.
    expectNear(point.transform().rotation() * engine::math::kForward, {0, 0, -1});
    expectNear(point.controlPoint->localPosition(), Vec3(0));

    // A target pose without the point's type is reported and leaves the point alone.
    point.effectorType = EffectorType::LeftHand;
    // The source gets the left-hand type as well, so the target is the only pose lacking it and
    // the message must name the target.
    source.createType(EffectorType::LeftHand);
    point.transform().setPosition({9, 9, 9});
    configurator.generate();
    EXPECT_TRUE(log.mentions("no LeftHand snapshot in the target pose"));
    expectNear(point.transform().position(), {9, 9, 9});
}

/// A hand at the origin and an object to pick up, both inside the level.
class PickUpObjectWhenCloseTest : public GuidePointFixture {
protected:
    PickUpObjectWhenCloseTest()
        : handObject(world.createObject("Hand", &levelObject->transform())),
          cup(world.createObject("Cup", &levelObject->transform())) {}

    PickUpObjectWhenClose& addPickUp(bool ignoreY) {
        auto& pickUp = addConfigured<PickUpObjectWhenClose>("Pick Up", &levelObject->transform(),
                                                            [&](PickUpObjectWhenClose& p) {
                                                                // The fields are in place before activation. The
                                                                // listener is added after it, but before the first
                                                                // frame, in which the tests expect the pick-up.
                                                                p.hand = &handObject.transform();
                                                                p.pickedUpObject = &cup.transform();
                                                                p.distance = 0.5f;
                                                                p.ignoreY = ignoreY;
                                                            });
        pickUp.listeners.addListener([this] { ++pickUps; });
        return pickUp;
    }

    engine::SceneObject& handObject;
    engine::SceneObject& cup;
    int pickUps = 0;
};

TEST_F(PickUpObjectWhenCloseTest, PicksUpWithinTheDistanceLeavingIgnoredAxesOut) {
    struct Case {
        Vec3 cupAt;
        bool ignoreY, taken;
    };
    // The limit is exclusive: 0.4 is within 0.5, but exactly 0.5 is not. At (0.3, 3, 0) the full
    // distance is about 3.01, while without y it is 0.3, so only the case that ignores y takes the
    // cup.
    for (Case c : {Case{{0.4f, 0, 0}, false, true}, Case{{0.5f, 0, 0}, false, false},
                   Case{{0.3f, 3, 0}, false, false}, Case{{0.3f, 3, 0}, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.cupAt.x << "," << c.cupAt.y << " " << c.ignoreY);
        // A case that took the cup leaves it under the hand, so it goes back to the level first;
        // otherwise the parent check would pass or fail on old state.
        cup.transform().setParent(&levelObject->transform());
        cup.transform().setPosition(c.cupAt);
        pickUps = 0;
        auto& pickUp = addPickUp(c.ignoreY);
        world.frame();
        EXPECT_EQ(pickUp.pickedUp, c.taken);
        EXPECT_EQ(pickUps, c.taken ? 1 : 0);
        EXPECT_EQ(cup.transform().parent() == &handObject.transform(), c.taken);
        expectNear(cup.transform().position(), c.cupAt);  // the world position stays
        world.destroyImmediate(pickUp.sceneObject());
    }
}

TEST_F(PickUpObjectWhenCloseTest, TakesThePoseAndIsNeverPickedUpTwice) {
    engine::SceneObject& grip = world.createObject("Grip", &handObject.transform());
    grip.transform().setPositionAndRotation({0, 0.1f, 0}, engine::math::fromEuler({0, 0, 90}));
    // The hand has scale 1, so the grip's local scale of 2 is the value expected on the cup after
    // it is parented to the hand.
    grip.transform().setLocalScale({2, 2, 2});
    engine::SceneObject& spot = world.createObject("Spot", &levelObject->transform());
    spot.transform().setPosition({0.2f, 0, 0});
    cup.transform().setPosition({4, 0, 0});  // far away; the spot near the hand counts
    PickUpObjectWhenClose& pickUp = addPickUp(false);
    // Set after activation but still before the first frame. The spot is 0.2 from the hand, inside
    // the 0.5 limit, while the cup itself is 4 away and would not qualify.
    pickUp.optionalVicinityTarget = &spot.transform();
    pickUp.pickedUpObjectOrientationWhenPickedUp = &grip.transform();
    world.frame();
    ASSERT_EQ(pickUps, 1);
    // With an orientation transform given, the cup takes that pose; in the test above, which sets
    // none, it keeps its world position.
    expectNear(cup.transform().position(), {0, 0.1f, 0});
    EXPECT_LT(engine::math::angle(cup.transform().rotation(), grip.transform().rotation()), 0.01f);
    expectNear(cup.transform().localScale(), {2, 2, 2});

    // Dropped elsewhere and brought back: it stays where it was put.
    cup.transform().setParent(&levelObject->transform());
    // The spot is still within reach of the hand, so without the memory of the first pick-up the
    // cup would be taken again in one of these frames.
    world.frames(3);
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(cup.transform().parent(), &levelObject->transform());
}

TEST_F(GuidePointComponentsTest, MovesTheEffectorToItsObjectOverTheDuration) {
    world.frame();
    // The left hand is used because the fixture's IK step and point deal with the right one and so
    // do not compete for this effector.
    engine::IkEffector& goal = body.effector(EffectorType::LeftHand);
    Vec3 start = goal.position();
    Vec3 end = start + Vec3(0.3f, 0.2f, 0);
    addConfigured<MoveEffectorTo>("Mover", &levelObject->transform(), [&](MoveEffectorTo& m) {
        // The destination is the position of the mover's own object, set before activation so that
        // the component starts with it.
        m.sceneObject().transform().setPosition(end);
        m.ik = &body;
        m.effectorType = EffectorType::LeftHand;
        m.duration = 1;
    });
    // Halfway through the 1 s move the effector must have left the start without having reached
    // the end, which rules out a jump. The next 0.6 s take the total to 1.1 s, past the duration.
    runSeconds(0.5f);
    EXPECT_GT(glm::length(goal.position() - start), 0.01f);
    EXPECT_GT(glm::length(goal.position() - end), 0.01f);
    runSeconds(0.6f);
    expectNear(goal.position(), end);
}

TEST_F(GuidePointComponentsTest, PutsTheBoneBackToItsStartLocalPositionAfterEachFrame) {
    engine::Transform& forearm = *hand().parent();
    Vec3 rest = forearm.localPosition();
    forearm.sceneObject().addComponent<LimbStretchHack>();
    // This frame lets the component note the rest position. Displacing the bone before it would
    // make the shifted place the one that is restored.
    world.frame();
    forearm.setLocalPosition(rest + Vec3(0, 0.4f, 0));
    world.frame();
    expectNear(forearm.localPosition(), rest);
}

TEST_F(GuidePointComponentsTest, ComponentsLoadFromContentWithTheirFieldsAndEvents) {
    auto& types = world.service<engine::TypeRegistry>();
    // The game's types are registered before the text is read, since the text refers to components
    // by their type names.
    GameBoot::registerGameTypes(types);
    EXPECT_EQ(types.find("IKGuidePointTouchPlaneConfigurator")->base(), types.find("Generator"));
    // "Point" is referred to by components that come before the child of that name in the text, so
    // references have to work forwards as well.
    const char* text = R"({
        "name": "Scripted",
        "components": [
            {"type": "MoveGuideControlPointOnTouch", "axis": [0, 1, 0], "duration": 0.25,
             "guidePoint": {"ref": "Point"},
             "touchUpListeners": [
                 {"target": "Point", "component": "IKGuidePoint", "method": "cancelTouch"}]},
            {"type": "AutocompleteGuidePoint", "afterShortDelay": false, "duration": 2},
            {"type": "SetTouchScaleForAllGuidePoints", "touchMovementScale": 0.5},
            {"type": "PickUpObjectWhenClose", "distance": 0.3, "ignoreZ": true}
        ],
        "children": [{"name": "Point", "components": [{"type": "IKGuidePoint"}]}]
    })";
    std::unique_ptr<engine::SceneObject> loaded =
        engine::ContentReader(world.service<engine::AssetLibrary>(), "scripted").readTemplate(text);
    ASSERT_NE(loaded, nullptr);
    auto* mover = loaded->getComponent<MoveGuideControlPointOnTouch>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->duration, 0.25f);
    // Compares identity: the reference must lead to the component on the loaded child, not to an
    // equal one elsewhere.
    EXPECT_EQ(mover->guidePoint.get(), loaded->getComponentInChildren<IKGuidePoint>());
    // Only the presence of the stored call is checked; cancelTouch is not invoked.
    EXPECT_EQ(mover->touchUpListeners.persistentCalls().size(), 1u);
    EXPECT_FALSE(loaded->getComponent<AutocompleteGuidePoint>()->afterShortDelay);
    EXPECT_FLOAT_EQ(loaded->getComponent<SetTouchScaleForAllGuidePoints>()->touchMovementScale,
                    0.5f);
    EXPECT_TRUE(loaded->getComponent<PickUpObjectWhenClose>()->ignoreZ);
}

}  // namespace
}  // namespace posegame::testing
