/*
 * Checks how a draggable handle for one bone starts up, follows a finger, returns to its bone,
 * measures progress and completes itself. One fixture has a full body, goal and provider and lets
 * frames pass until the point has found its entry; the other pushes hand-made entries into the
 * point and reads results without running a frame. Progress runs from 1 at the start pose down to
 * 0 on the target. Timing matters in the drag tests: the effector moves within dragTo(), while the
 * bone and the progress follow in the next frame.
 */
#include "gameplay/guidepoints/IKGuidePoint.h"

#include "engine/haptics/Haptics.h"
#include "engine/ik/IkBody.h"
#include "engine/tween/Ease.h"
#include "gameplay/progress/AccumulatedMovementProgressProvider.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/PlayerSkillTracker.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <cmath>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::Vec3;

/// The goal moves the right hand up and in, within the arm's reach.
const Vec3 kGoalOffset{-0.2f, 0.3f, 0};

/// A level with one character, an IK step whose goal moves the right hand by kGoalOffset, and
/// an IK point on that hand.
class IKGuidePointTest : public GuidePointFixture {
protected:
    IKGuidePointTest()
        : body(addCharacter("Girl")),
          provider(addIkStep(body, {EffectorType::RightHand}, kGoalOffset)),
          point(addPoint<IKGuidePoint>("Right Hand Point")) {
        // Both fields are set before the first frame, as start-up reads them. The type is needed
        // too: a point that leaves it unset counts as a Body point, which the movement scale test
        // makes use of.
        point.ik = &body;
        point.effectorType = EffectorType::RightHand;
    }

    engine::Transform& hand() { return *body.boneOf(EffectorType::RightHand); }
    /// Runs the point and the provider through their start-up (entries found).
    void startUp() { world.frames(5); }

    // Keep this order: members are initialised as declared, and the initialiser of provider uses
    // body.
    engine::IkBody& body;
    IKProgressProvider& provider;
    IKGuidePoint& point;
};

TEST_F(IKGuidePointTest, PosesToTheBoneAtTheEndOfTheSecondFrameAndFindsEntriesAtTheFourth) {
    Vec3 bone = hand().position();
    // The start-up has two stages. The flag is still false after two frames and true after the
    // third; the entry list is still empty after the fourth and filled after the fifth. This is
    // why startUp() runs five frames.
    world.frames(2);
    EXPECT_FALSE(point.initialized);
    world.frame();
    EXPECT_TRUE(point.initialized);
    expectNear(point.controlPoint->position(), bone);
    expectNear(point.originalPosition, bone);
    EXPECT_FLOAT_EQ(point.effector->positionWeight(), 1.0f);
    world.frame();
    EXPECT_TRUE(point.orientationProgresses.empty());
    world.frame();
    ASSERT_EQ(point.orientationProgresses.size(), 1u);
    // Compares pointers: the point shares the provider's own entry instead of keeping a copy. The
    // hand is still 0.36 from its goal, and with 0.5 as the start distance the progress is 0.36 /
    // 0.5 = 0.72, not 1.
    EXPECT_EQ(point.orientationProgresses[0],
              provider.findOrientationProgress(EffectorType::RightHand));
    // The start distance (0.36) counts as half a unit.
    EXPECT_NEAR(point.getProgress(), glm::length(kGoalOffset) / 0.5f, 1e-4f);
    expectNear(point.getTargetPosition(), bone + kGoalOffset);
}

TEST_F(IKGuidePointTest, AnEntryOfAnotherBodyIsNotTaken) {
    // The step measures the first character, so a point on another body finds no match although
    // the effector type is the same. Without entries the progress reads 1, as if nothing had been
    // solved.
    point.ik = &addCharacter("Other", {3, 0, 0});
    startUp();
    EXPECT_TRUE(point.orientationProgresses.empty());
    EXPECT_EQ(point.getProgress(), 1.0f);
}

TEST_F(IKGuidePointTest, TouchesFurtherThanTheTouchDistanceAreNotTaken) {
    struct Case {
        float touchDistance, fingerDistance;
        bool taken;
    };
    startUp();
    Vec3 handle = point.controlPoint->position();
    // A touch distance of 0 means no limit: the last row takes a finger 0.6 away, which the first
    // row refuses with a limit of 0.5.
    for (Case c : {Case{0.5f, 0.6f, false}, Case{0.5f, 0.4f, true}, Case{0, 0.6f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.touchDistance << " / " << c.fingerDistance);
        point.touchDistanceToPointToMove = c.touchDistance;
        touchDown(handle + Vec3(c.fingerDistance, 0, 0));
        EXPECT_EQ(point.isTouchDown, c.taken);
        // Ends a touch that was taken, so that isTouchDown does not carry over into the next row.
        point.cancelTouch();
    }
    // Measured from the plane hit before the plane's ignored axes were locked.
    point.touchDistanceToPointToMove = 0.5f;
    // The first position is the handle itself, at distance 0, and the last is the raw hit 0.6
    // away. The refusal at a limit of 0.5 shows that the raw hit is the one that counts.
    plane->touchToggleListeners.emit(handle, true, handle + Vec3(0, 0, 0.6f));
    EXPECT_FALSE(point.isTouchDown);
}

TEST_F(IKGuidePointTest, DraggingMovesTheEffectorAndTheHandleStaysWithinReachOfTheBone) {
    startUp();
    Vec3 start = point.controlPoint->position();
    touchDown(start);
    dragTo(start + Vec3(0, 0.2f, 0));
    expectNear(point.effector->position(), start + Vec3(0, 0.2f, 0));
    world.frame();
    // If the hand reaches the handle, (-0.2, 0.1, 0) of the goal offset is left, a length of 0.22.
    // Over the start distance of 0.5 that is 0.45, against 0.72 before the drag.
    EXPECT_LT(point.getProgress(), 0.5f);  // the hand followed towards the goal

    dragTo(start + Vec3(3, 0.2f, 0));  // far beyond the arm's reach
    world.frame();
    // Read after the frame, because the limit is measured from where the bone is now, not from
    // where the drag began. The effector must end on the handle that was pulled back, not on the
    // finger.
    Vec3 bone = hand().position();
    EXPECT_NEAR(glm::length(point.controlPoint->position() - bone), point.maxEffectorToBoneDistance,
                1e-3f);
    expectNear(point.effector->position(), point.controlPoint->position());
}

TEST_F(IKGuidePointTest, LiftingTheFingerTweensTheHandleBackToTheBoneWithOutCubic) {
    startUp();
    Vec3 start = point.controlPoint->position();
    touchDown(start);
    dragTo(start + Vec3(0, 0, 0.5f));
    world.frame();
    Vec3 released = point.controlPoint->position();
    touchUp();
    EXPECT_TRUE(point.movingToBone);
    world.frame();  // the tween starts at the end of this frame, towards the bone as it is then
    Vec3 bone = hand().position();
    runSeconds(0.25f);
    // The snap back takes 0.5 s, so 0.25 s is half of it. OutCubic gives 1 - 0.5^3 = 0.875 there,
    // and the tolerance allows for the tween advancing in whole frames.
    float expected = engine::ease(engine::Ease::OutCubic, 0.5f);
    float covered =
        glm::length(point.controlPoint->position() - released) / glm::length(bone - released);
    EXPECT_NEAR(covered, expected, 0.05f);
    // Together with the 0.25 s above this passes the end of the 0.5 s tween, after which the
    // handle has to follow the bone by itself.
    runSeconds(0.3f);
    EXPECT_FALSE(point.movingToBone);
    expectNear(point.controlPoint->position(), hand().position());  // and rides on it
}

TEST_F(IKGuidePointTest, TouchingAgainStopsTheSnapBack) {
    startUp();
    Vec3 start = point.controlPoint->position();
    touchDown(start);
    dragTo(start + Vec3(0, 0, 0.5f));
    touchUp();
    // Five frames leave the tween unfinished, so the new touch lands in the middle of it. Ten more
    // frames would carry the handle away from this place if the tween were still running.
    world.frames(5);
    Vec3 during = point.controlPoint->position();
    touchDown(during);
    EXPECT_FALSE(point.movingToBone);
    world.frames(10);
    expectNear(point.controlPoint->position(), during);
}

TEST_F(IKGuidePointTest, WithoutTheSnapBackFeatureTheHandleStaysWhereItWasLeft) {
    auto& flags = world.createObject("FeatureFlags").addComponent<FeatureFlags>();
    // Both flags are set before startUp(), so the point goes through its start-up with them in
    // place.
    flags.snapControlPointBackToBoneOnTouchUp = false;
    flags.easierGame = false;
    startUp();
    Vec3 start = point.controlPoint->position();
    touchDown(start);
    dragTo(start + Vec3(0, 0, 0.5f));
    touchUp();
    // Twice the length of the snap back, so a tween started against the flag would have moved the
    // handle to the bone by now.
    runSeconds(1);
    EXPECT_FALSE(point.movingToBone);
    expectNear(point.controlPoint->position(), start + Vec3(0, 0, 0.5f));
}

TEST_F(IKGuidePointTest, TheBoundarySphereKeepsTheHandleNearItsOriginalPosition) {
    point.originalPosition = Vec3(0, 1, 0);
    // Calls snapToBounds() directly, with a centre of (0, 1, 0) and no frames in between. A place
    // 1.5 from the centre is kept; one 4 away is pulled along its direction to a distance of 2, so
    // y = 5 becomes 3.
    point.setBoundaryRadius(2);
    expectNear(point.snapToBounds({0, 1, 1.5f}), {0, 1, 1.5f});
    expectNear(point.snapToBounds({0, 1, 4}), {0, 1, 2});
    expectNear(point.snapToBounds({0, 5, 0}), {0, 3, 0});
    // Takes y out of the distance and passes it through: of (0, 5, 4) only z counts and is cut
    // from 4 to 2. The flag stays set for the checks after it.
    point.ignoreOriginalPositionY = true;
    expectNear(point.snapToBounds({0, 5, 4}), {0, 5, 2});
    // With z ignored as well, z = 9 comes back as the centre's 0 and only x is limited, from 3 to
    // 2. A radius of 0 then switches the boundary off.
    plane->ignoreAxisZ = true;
    expectNear(point.snapToBounds({3, 1, 9}), {2, 1, 0});
    point.setBoundaryRadius(0);
    expectNear(point.snapToBounds({9, 9, 9}), {9, 9, 9});
}

TEST_F(IKGuidePointTest, ABodyPointLowersAHighMovementScaleOfItsPlane) {
    struct Case {
        float scale, expected;
    };
    // The threshold of 0.9 is inclusive: 0.9 drops to 0.7 while 0.89 is left alone. The log is
    // cleared for each row, so the message can be tied to the row that caused it.
    for (Case c : {Case{1, 0.7f}, Case{0.9f, 0.7f}, Case{0.89f, 0.89f}}) {
        SCOPED_TRACE(c.scale);
        plane->movementScale = c.scale;
        log.clear();
        IKGuidePoint& bodyPoint = addPoint<IKGuidePoint>("Body Point");
        bodyPoint.ik = &body;
        world.frame();
        EXPECT_FLOAT_EQ(plane->movementScale, c.expected);
        EXPECT_EQ(log.contains(engine::LogLevel::Info, "Lower movement scale for Body guide point"),
                  c.expected != c.scale);
        // Removed at once, so that the scale set by the next row meets only that row's own point.
        world.destroyImmediate(bodyPoint.sceneObject());
    }
}

/// Entries measured directly: target snapshots and bones placed by the test.
class IKGuidePointProgressTest : public GuidePointFixture {
protected:
    IKGuidePoint& point = addPoint<IKGuidePoint>("Point");

    /// An entry whose bone is `distance` from its target, with start distance `start`.
    IKProgressProvider::OrientationProgressPtr addEntry(float distance, float start) {
        auto& target = world.createObject("Target").addComponent<IKBoneOrientation>();
        auto& bone = world.createObject("Bone").transform();
        bone.setPosition({distance, 0, 0});
        auto entry = std::make_shared<IKProgressProvider::OrientationProgress>();
        entry->orientation = &target;
        entry->boneTransform = &bone;
        // Stored as given, without the minimum of half a unit that the provider applies to the
        // entries it builds. The entry's progress is distance over start, so 0.6 with a start of 2
        // gives 0.3.
        entry->originalPositionDelta = start;
        point.orientationProgresses.push_back(entry);
        return entry;
    }
};

TEST_F(IKGuidePointProgressTest, ProgressIsTheLeastEntryEasedWithinTheEasingDistance) {
    struct Case {
        const char* name;
        engine::Ease ease;
        float easingDistance;
        std::vector<std::pair<float, float>> entries;  // distance, start distance
        float expected;
    };
    // InSine at one half: 1 - cos(45°), about 0.29.
    float inSineHalf = 1 - std::cos(0.5f * engine::math::kPi / 2);
    // With an easing distance of 0 the plain progress is eased: 1 / 2 becomes 0.29. Otherwise the
    // distance is divided by the easing distance and eased, and the lower of that and the plain
    // progress wins. For 0.75 within 1.5 the eased value is 0.29: it beats a plain 0.75 / 1 but
    // loses to 0.75 / 3 = 0.25. At distance 2, beyond 1.5, the plain 2 / 4 stands.
    for (const Case& c : {
             Case{"no entries", engine::Ease::InSine, 1.5f, {}, 1},
             Case{"least of two", engine::Ease::Linear, 0, {{1.2f, 2}, {0.6f, 2}}, 0.3f},
             Case{"eased without distance", engine::Ease::InSine, 0, {{1, 2}}, inSineHalf},
             Case{"eased near the target", engine::Ease::InSine, 1.5f, {{0.75f, 1}}, inSineHalf},
             Case{"plain when already lower", engine::Ease::InSine, 1.5f, {{0.75f, 3}}, 0.25f},
             Case{"plain beyond the distance", engine::Ease::InSine, 1.5f, {{2, 4}}, 0.5f},
         }) {
        SCOPED_TRACE(c.name);
        // All rows share one point, and an entry left from an earlier row could become the least
        // one.
        point.orientationProgresses.clear();
        point.progressEase = c.ease;
        point.maxDistanceToTargetToPerformProgressEasing = c.easingDistance;
        for (auto [distance, start] : c.entries) {
            addEntry(distance, start);
        }
        EXPECT_NEAR(point.getProgress(), c.expected, 1e-4f);
    }
}

TEST_F(IKGuidePointProgressTest, EqualEntriesMeasureTheFirstAndSolveTowardsTheLater) {
    point.progressEase = engine::Ease::InSine;
    point.maxDistanceToTargetToPerformProgressEasing = 1;
    // 0.75 / 1.5 and 0.25 / 0.5 both come out as exactly 0.5 in floating point, so this is a true
    // tie. Other numbers might differ in the last bit and no longer test it.
    addEntry(0.75f, 1.5f);
    auto later = addEntry(0.25f, 0.5f);  // the same progress, 0.5, nearer its target
    // Eased by the first's distance (0.62, above 0.5); the later's would give 0.08.
    EXPECT_FLOAT_EQ(point.getProgress(), 0.5f);
    EXPECT_EQ(point.findBestOrientationProgress(), later);
}

TEST_F(IKGuidePointProgressTest, TheHintShrinksBelowAQuarterUnlessAMovementProviderDrivesIt) {
    // The scale rises in a straight line from 0.65 at progress 0 to 1 at 0.25, so 0.1 gives 0.65 +
    // 0.35 * 0.4 = 0.79.
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0), 0.65f);
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0.1f), 0.79f);
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0.25f), 1.0f);
    auto& movement =
        world.createObject("Movement").addComponent<AccumulatedMovementProgressProvider>();
    point.progresProvider = &movement;
    EXPECT_FLOAT_EQ(point.getGuidePointSpriteScaleForProgress(0.1f), 1.0f);
    EXPECT_FLOAT_EQ(point.getProgress(), 1.0f);  // the provider's, not the entries'
}

TEST_F(IKGuidePointTest, AutocompletionTweensTheEffectorOntoTheTargetAndTheHandleFollows) {
    startUp();
    // Read before the autocompletion starts, as the fixed place that the effector and then the
    // handle are compared with.
    Vec3 target = point.getTargetPosition();
    EXPECT_TRUE(point.canAutocomplete());
    point.autocompleteAfterShortDelay();
    // The mark and the haptic request are made in the call itself; only the movement takes time.
    EXPECT_TRUE(point.autocompleted);
    auto& haptics = world.service<engine::Haptics>();
    ASSERT_FALSE(haptics.requests().empty());
    EXPECT_EQ(haptics.requests().back().type, engine::HapticType::LightImpact);

    runSeconds(0.25f);
    // Halfway through the 0.5 s the effector must still be on its way, which tells a tween from a
    // jump.
    EXPECT_GT(glm::length(point.effector->position() - target), 0.01f);
    runSeconds(0.3f);
    expectNear(point.effector->position(), target);
    // The handle copies the effector's place in a frame of its own, so it is checked one frame
    // later.
    world.frame();
    expectNear(point.controlPoint->position(), target);
    EXPECT_LT(point.getProgress(), 0.1f);
    EXPECT_FALSE(point.autocomplete(0.5f));  // once only
}

TEST_F(IKGuidePointTest, WithoutEntriesAutocompletionMarksThePointSolvedButReportsNothingSolved) {
    // The result tells whether something is being solved, not whether the point is marked. Before
    // start-up it is false and the mark stays off; after a start-up without entries it is false
    // again, but the mark is set.
    EXPECT_FALSE(point.autocomplete(0.5f));
    EXPECT_FALSE(point.autocompleted);  // not initialised yet: refused, unmarked

    // Has to come before startUp(), since the provider builds its entries from these types during
    // those frames.
    provider.types.clear();  // the step measures nothing for this hand
    startUp();
    EXPECT_FALSE(point.autocomplete(0.5f));
    EXPECT_TRUE(point.autocompleted);  // so a step counting solved points can complete
    // A marked point takes no more touches, even though nothing was moved.
    touchDown(point.controlPoint->position());
    EXPECT_FALSE(point.isTouchDown);
    EXPECT_TRUE(world.service<engine::Haptics>().requests().empty());
}

TEST_F(IKGuidePointTest, ResetForgetsTheSolutionAndInitialisesAgainAtTheEndOfTheThirdFrame) {
    startUp();
    ASSERT_TRUE(point.autocomplete(0.5f));
    point.reset();
    EXPECT_FALSE(point.initialized);
    EXPECT_FALSE(point.autocompleted);
    // The schedule is the same as for a new point: three frames until it is initialised and two
    // more until it has its entry again.
    world.frames(2);
    EXPECT_FALSE(point.initialized);
    world.frame();
    EXPECT_TRUE(point.initialized);
    world.frames(2);
    EXPECT_EQ(point.orientationProgresses.size(), 1u);
}

TEST_F(IKGuidePointTest, TheEasierGameEasesProgressAtOnceOrAfterSeventeenSeconds) {
    auto& flags = world.createObject("FeatureFlags").addComponent<FeatureFlags>();
    flags.easierGame = true;
    flags.dynamicDifficulty = false;  // every level counts as one to make easy
    world.frame();
    EXPECT_EQ(point.progressEase, engine::Ease::InSine);
    EXPECT_FLOAT_EQ(point.maxDistanceToTargetToPerformProgressEasing, 1.5f);

    flags.dynamicDifficulty = true;  // a quick previous level: not yet
    // A static value shared by the whole process, so it is set here and not left to whatever ran
    // before.
    PlayerSkillTracker::lastLevelDuration = 0;
    // The first point was already eased in the frame above, so the delayed case needs a fresh one.
    IKGuidePoint& later = addPoint<IKGuidePoint>("Later");
    later.ik = &body;
    world.frame();
    EXPECT_EQ(later.progressEase, engine::Ease::Linear);
    runSeconds(17.1f);
    EXPECT_EQ(later.progressEase, engine::Ease::InSine);
}

}  // namespace
}  // namespace posegame::testing
