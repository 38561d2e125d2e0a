/*
 * Drives a cut scene step through its ways of advancing and checks when the next step becomes
 * active. The fixture builds the whole level under an inactive root, so a test can still change
 * settings or add components before play() activates it and lets the hand point start up. After
 * that the test asks the step to advance, then counts frames or reads flags on the step, the body
 * and the point. Callbacks bound by method name are tried the same way, with a small recording
 * component as their target.
 */
#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "gameplay/cutscenes/AssignCallbackToParentIKCutSceneAdvanceListener.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "tests/gameplay/LevelFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::EffectorType;
using engine::LogLevel;

/// A level in the World, built while its root is inactive: a humanoid "Girl" with an IkBody,
/// an IK step "Pose" measuring her right hand against a goal 0.3 m up, a right-hand guide point
/// on a touch plane, and a step "Done".
class IKCutSceneTest : public LevelFixture {
protected:
    IKCutSceneTest() {
        root = &world.createObject("Level");
        // The root goes inactive before anything is attached to it, so the components below do not
        // start until play(). Settings made between construction and play() are therefore in place
        // from the first frame.
        root->setActive(false);
        root->addComponent<BlendShapeLevel>();
        world.createObject("Input", &root->transform()).addComponent<InputManager>();
        engine::SceneObject& girl =
            engine::HumanoidSkeleton::build(world, "Girl", &root->transform());
        body = &girl.addComponent<engine::IkBody>();
        body->bindBones(girl.transform());

        engine::SceneObject& steps = world.createObject("Steps", &root->transform());
        engine::SceneObject& poseObject = world.createObject("Pose", &steps.transform());
        pose = &poseObject.addComponent<IKCutScene>();
        // Off, so that the step waits for a request from the test. An explicit
        // advanceCutSceneByProgressProvider() call still goes through.
        pose->allowAdvanceByProgressProvider = false;
        engine::SceneObject& goal = world.createObject("Goal", &poseObject.transform());
        auto& provider = goal.addComponent<IKProgressProvider>();
        provider.types = {EffectorType::RightHand};
        auto& cache =
            world.createObject("Cache", &goal.transform()).addComponent<IKBoneOrientationCache>();
        // The cache gets its body before the orientations are created. The right-hand one is then
        // moved 0.3 up in world space, which gives the provider a distance to measure.
        cache.ik = body;
        cache.createType(EffectorType::Body);
        cache.createType(EffectorType::RightHand)
            .transform()
            .translate({0, 0.3f, 0}, engine::Space::World);
        pose->progressProvider = &provider;
        engine::SceneObject& doneObject = world.createObject("Done", &steps.transform());
        // Starts inactive, because its activeSelf() flag is what the tests read as the sign that
        // the step has advanced.
        doneObject.setActive(false);
        done = &doneObject.addComponent<CutScene>();
        pose->next = done;

        engine::SceneObject& plane = world.createObject("Plane", &root->transform());
        plane.addComponent<TouchPlane>();
        engine::SceneObject& pointObject = world.createObject("Hand Point", &plane.transform());
        engine::SceneObject& handle = world.createObject("Control Point", &pointObject.transform());
        hand = &pointObject.addComponent<IKGuidePoint>();
        hand->ik = body;
        hand->effectorType = EffectorType::RightHand;
        hand->controlPoint = &handle.transform();
    }
    void play() {
        root->setActive(true);
        world.frames(8);  // the point is initialised and has found its entry
    }
    /// Frames from now until "Done" is active, or -1.
    int framesUntilDone(int limit) {
        // The frame runs before the check, so the result is at least 1. A return of -1 lies
        // outside the tolerance of the callers' EXPECT_NEAR and fails there.
        for (int frame = 1; frame <= limit; ++frame) {
            world.frame();
            if (done->sceneObject().activeSelf()) {
                return frame;
            }
        }
        return -1;
    }

    engine::SceneObject* root = nullptr;
    engine::IkBody* body = nullptr;
    IKCutScene* pose = nullptr;
    CutScene* done = nullptr;
    IKGuidePoint* hand = nullptr;
};

TEST_F(IKCutSceneTest, AdvancingSolvesThePointsThenSwitchesTheBodyOffAndHidesThePoints) {
    play();
    pose->advanceCutSceneByProgressProvider();
    // The request marks the point at once, but the body has to stay enabled while the hand is
    // still being moved. It is switched off only by the time "Done" is active.
    EXPECT_TRUE(hand->autocompleted);
    EXPECT_TRUE(body->enabled());
    int frames = framesUntilDone(60);
    EXPECT_NEAR(frames, 30, 2);  // the 0.5 s autocompletion
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(hand->sceneObject().activeSelf());
}

TEST_F(IKCutSceneTest, TheContinueButtonGivesTheAutocompletionOneAndAHalfSeconds) {
    play();
    pose->advanceCutSceneByContinueButton();
    // At the 60 frames a second implied by 30 frames for 0.5 s, 1.5 s make 90 frames. The limit of
    // 120 leaves room for a late finish to be reported as a number.
    EXPECT_NEAR(framesUntilDone(120), 90, 2);
    // A second request after the first one changes nothing.
    pose->advanceCutScene();
    EXPECT_TRUE(done->sceneObject().activeSelf());
}

TEST_F(IKCutSceneTest, WithNothingLeftToSolveTheStepAdvancesAtOnce) {
    // Set before play(), so the step has no point it may solve. There is then no tween to wait
    // for, and "Done" is active without a frame in between.
    hand->allowAutocomplete = false;
    play();
    pose->advanceCutScene();
    EXPECT_TRUE(done->sceneObject().activeSelf());
}

TEST_F(IKCutSceneTest, DisabledAdvancementIgnoresEveryRequest) {
    play();
    pose->setDisableAdvancement(true);
    pose->advanceCutScene();
    pose->advanceCutSceneByContinueButton();
    // Outlasts the longer, 90-frame autocompletion, so a request that was merely delayed would
    // show up here.
    world.frames(120);
    EXPECT_FALSE(done->sceneObject().activeSelf());
    EXPECT_FALSE(pose->advanced);
}

/// Records calls by name through the registry.
class Recorder : public engine::Behaviour {
public:
    int waves = 0;
    void wave() { ++waves; }
    void setSpeed(float) {}
    // setSpeed is registered although it takes an argument, so that a known name with an unusable
    // signature can be tried beside an unknown one.
    static void describe(engine::TypeBuilder<Recorder>& type) {
        type.method("wave", &Recorder::wave).method("setSpeed", &Recorder::setSpeed);
    }
};

TEST_F(IKCutSceneTest, CallbacksAssignedByNameRunWhenTheStepStartsAdvancing) {
    world.service<engine::TypeRegistry>().add<Recorder>("Recorder");
    auto& recorder = world.createObject("Recorder", &root->transform()).addComponent<Recorder>();
    auto& assign = world.createObject("Assign", &pose->transform())
                       .addComponent<AssignCallbackToParentIKCutSceneAdvanceListener>();
    // Entries count from 0, so "dance" is entry 1 in the message. Two errors are expected, for the
    // unknown name and for the method that needs an argument; neither stops entry 0 from being
    // bound.
    assign.registerCallback(recorder, "wave");
    assign.registerCallback(recorder, "dance");
    assign.registerCallback(recorder, "setSpeed");
    play();
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "AssignCallbackToParentIKCutSceneAdvanceListener 'Assign': entry 1 "
                             "names no method 'dance' without arguments on Recorder; skipped"));
    EXPECT_EQ(log.count(LogLevel::Error), 2);

    pose->advanceCutScene();
    // No frame has passed since the request, so the callback runs within advanceCutScene() itself.
    EXPECT_EQ(recorder.waves, 1);
}

}  // namespace
}  // namespace posegame::testing
