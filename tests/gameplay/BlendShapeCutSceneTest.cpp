/*
 * Checks when a pose step hands over to the next step once its goal is reached. buildPoseStep
 * makes a level with the step under test and an inactive step after it; the test then adds face
 * points, a continue button or listeners, calls adoptLevel and runs a frame before it touches the
 * goal. Progress is written straight into the goal instead of being earned by posing. The
 * hand-over is read from the following step becoming active, and its timing is counted in frames.
 */
#include "gameplay/cutscenes/BlendShapeCutScene.h"
#include "gameplay/cutscenes/RagdollCutScene.h"
#include "gameplay/cutscenes/ShowContinueButtonWithDelay.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

class BlendShapeCutSceneTest : public LevelFixture {
protected:
    // Leaves the level unfinished on purpose: face points and buttons must be added before the
    // caller runs adoptLevel. The goal's own delay is set to 0 so that the times measured belong
    // to the step alone.
    template <class T>
    T& buildPoseStep() {
        beginLevel();
        T& pose = addGuideStep<T>("Pose", true);
        goalOf(pose).delayBeforeFinish = 0;
        done = &addStep<CutScene>("Done", false);
        pose.next = done;
        return pose;
    }
    BlendShapeGuidePoint& addFacePoint(const std::string& name) {
        return addObject(name).addComponent<BlendShapeGuidePoint>();
    }
    // The following step is created inactive, so its being active means the hand-over has
    // happened. buildPoseStep must have run, since done is null until then.
    bool advanced() const { return done->sceneObject().activeSelf(); }
    // Counts from 1, so a hand-over in the first frame gives 1. The -1 for "not within the limit"
    // fails each of the comparisons made with it.
    int framesUntilAdvanced(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.frame();
            if (advanced()) {
                return frame;
            }
        }
        return -1;
    }

    CutScene* done = nullptr;
};

TEST_F(BlendShapeCutSceneTest, ReachingTheGoalHidesTheFacePointsAndAdvancesHalfASecondLater) {
    auto& pose = buildPoseStep<BlendShapeCutScene>();
    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    int listened = 0;
    pose.advanceListeners.addListener([&listened] { ++listened; });
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;

    world.frames(17);  // the next tick and the end-of-frame re-test
    EXPECT_EQ(listened, 1);
    EXPECT_FALSE(mouth.sceneObject().activeSelf());
    EXPECT_FALSE(advanced());
    // Half a second is 30 frames, but the goal may have been noticed anywhere in the 17 frames
    // above, so up to 16 of them may already be spent. Hence the wide tolerance.
    EXPECT_NEAR(framesUntilAdvanced(60), 30, 16);
}

TEST_F(BlendShapeCutSceneTest, WithAContinueButtonItWaitsUntilEveryFacePointIsSolved) {
    auto& pose = buildPoseStep<BlendShapeCutScene>();
    // With no delay of its own, the step can be held back here by the face points alone.
    pose.delayBeforeAdvance = 0;
    addObject("Continue", &pose.sceneObject()).addComponent<ShowContinueButtonWithDelay>();
    BlendShapeGuidePoint& mouth = addFacePoint("Mouth");
    BlendShapeGuidePoint& brows = addFacePoint("Brows");
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;
    // Two seconds pass with the goal reached: the completion is recorded, yet the step stays
    // because both face points are open.
    world.frames(120);
    EXPECT_TRUE(pose.levelCompletionTriggered);
    EXPECT_FALSE(advanced());

    mouth.autocompleted = true;
    // 40 frames are 0.67 s, longer than the 0.5 s between tests, so at least one test has run with
    // one point solved and has refused.
    world.frames(40);
    EXPECT_FALSE(advanced());
    brows.autocompleted = true;
    EXPECT_GT(framesUntilAdvanced(32), 0);  // within one 0.5 s test
}

TEST_F(BlendShapeCutSceneTest, ARagdollStepRaisesItsListenersAndAdvancesAfterItsDelay) {
    auto& pose = buildPoseStep<RagdollCutScene>();
    pose.delayBeforeAdvance = 1;
    int listened = 0;
    pose.advanceListeners.addListener([&listened] { ++listened; });
    adoptLevel();
    world.frame();

    // Called twice in a row to show that a repeated request does not raise the listeners again.
    // The delay of 1 s set above then gives 60 frames, with one frame of tolerance.
    pose.advanceCutScene();
    pose.advanceCutScene();
    EXPECT_EQ(listened, 1);
    EXPECT_NEAR(framesUntilAdvanced(90), 60, 1);
}

}  // namespace
}  // namespace posegame::testing
