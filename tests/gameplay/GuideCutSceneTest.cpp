#include "gameplay/progress/ActiveGameObjectConditionProgressProvider.h"
#include "gameplay/progress/ProgressManager.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

/// A guide step that counts its advances by progress and stays where it is.
class CountingGuideCutScene : public GuideCutScene {
public:
    int advancesByProgress = 0;
    void advanceCutSceneByProgressProvider() override { ++advancesByProgress; }
};

class GuideCutSceneTest : public LevelFixture {
protected:
    /// A level whose guide step "Pose" leads to "Done".
    template <class T = GuideCutScene>
    T& buildPoseStep() {
        beginLevel();
        T& pose = addGuideStep<T>("Pose", true);
        done = &addStep<CutScene>("Done", false);
        pose.next = done;
        return pose;
    }
    bool advanced() const { return done->sceneObject().activeSelf(); }
    /// Runs frames until the step has advanced; the number of frames it took, or -1.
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

TEST_F(GuideCutSceneTest, ThePeriodicCheckWaitsTheProvidersDelayAndTestsAgain) {
    GuideCutScene& pose = buildPoseStep();
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.19f;

    // The next 0.25 s tick finds it below 0.2; one second (the provider's default) later the
    // step tests again and advances.
    int frames = framesUntilAdvanced(120);
    EXPECT_GE(frames, 60 + 1);
    EXPECT_LE(frames, 15 + 60 + 3);
    EXPECT_TRUE(pose.levelCompletionTriggered);
}

TEST_F(GuideCutSceneTest, ProgressThatRoseDuringTheDelayDoesNotAdvanceAndMonitoringGoesOn) {
    GuideCutScene& pose = buildPoseStep();
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.19f;
    world.frames(20);  // the tick has found it and waits the delay
    goalOf(pose).progress = 0.25f;
    world.frames(80);
    EXPECT_FALSE(advanced());
    EXPECT_FALSE(pose.levelCompletionTriggered);

    goalOf(pose).progress = 0.1f;
    EXPECT_GT(framesUntilAdvanced(120), 0);
}

TEST_F(GuideCutSceneTest, AFingerLiftedOnTheGoalAdvancesAtTheEndOfTheNextFrameWithoutTheDelay) {
    GuideCutScene& pose = buildPoseStep();
    goalOf(pose).delayBeforeFinish = 10;  // the periodic path cannot get there first
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;

    tapAfter(1);
    world.frame();  // the finger lands
    world.frame();  // it lifts: tested at the end of this frame
    EXPECT_FALSE(advanced());
    world.frame();  // tested again and advanced at the end of the next one
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, WithoutTheTouchUpShortcutALiftedFingerWaitsForThePeriodicCheck) {
    GuideCutScene& pose = buildPoseStep();
    pose.avoidDelayIfTouchUpAndProgressAchieved = false;
    goalOf(pose).delayBeforeFinish = 10;
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;
    tapAfter(1);
    world.frames(30);
    EXPECT_FALSE(advanced());
}

TEST_F(GuideCutSceneTest, TwoPassingChecksAdvanceTheStepOnce) {
    auto& pose = buildPoseStep<CountingGuideCutScene>();
    goalOf(pose).delayBeforeFinish = 0;
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;
    pose.checkLevelCompletion(false);
    pose.checkLevelCompletion(true);
    tapAfter(1);
    world.frames(40);
    EXPECT_EQ(pose.advancesByProgress, 1);
    EXPECT_TRUE(pose.levelCompletionTriggered);
}

TEST_F(GuideCutSceneTest, AFalseAdditionalConditionKeepsTheStepFromStartingToAdvance) {
    GuideCutScene& pose = buildPoseStep();
    goalOf(pose).delayBeforeFinish = 0.5f;
    engine::SceneObject& flag = addObject("Flag", nullptr, false);
    engine::SceneObject& conditionObject = addObject("Condition", &pose.sceneObject());
    auto& condition = conditionObject.addComponent<ActiveGameObjectConditionProgressProvider>();
    condition.obj = &flag;
    pose.additionalCompletionCondition = &condition;
    adoptLevel();
    world.frame();
    goalOf(pose).progress = 0.1f;
    world.frames(90);
    EXPECT_FALSE(advanced());

    // Once the condition holds the step starts; during the delay it is not tested again.
    flag.setActive(true);
    world.frames(16);
    flag.setActive(false);
    EXPECT_GT(framesUntilAdvanced(60), 0);
}

TEST_F(GuideCutSceneTest, NoAdvanceByProgressWhenNotAllowedButTheProgressBarIsBound) {
    GuideCutScene& pose = buildPoseStep();
    pose.allowAdvanceByProgressProvider = false;
    auto& bar = world.createObject("HUD").addComponent<ProgressManager>();
    adoptLevel();
    world.frame();
    EXPECT_EQ(bar.progressProvider, pose.progressProvider);
    goalOf(pose).progress = 0;
    world.frames(120);
    EXPECT_FALSE(advanced());
    EXPECT_FLOAT_EQ(bar.shownProgress(), 0);

    pose.advanceCutSceneByContinueButton();
    EXPECT_TRUE(advanced());
    EXPECT_EQ(bar.progressProvider, nullptr);  // the step that ended unbinds the bar
}

}  // namespace
}  // namespace posegame::testing
