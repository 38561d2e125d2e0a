/*
 * Drives the Animator with controllers loaded from the data directory or parsed inline, and checks
 * both the state machine and the pose it writes to the bones. A test sets parameters or calls play
 * or crossFade, then advances time by world frames or by update, and finally reads the state info
 * and the bone transforms. Disabling the animator leaves update as the one thing that moves it,
 * which the timing tests use for exact steps. Other tests cover root motion, layer weights,
 * conditions, and how wrong names, missing bones and endless transitions are handled.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationLoader.h"
#include "engine/assets/ContentError.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::animData;
using testing::bone;
using testing::createCharacter;
using testing::expectNear;

// Gives a test a character with the girl controller already set, so it begins in Idle. The
// controller is kept as a member so that expected poses can be sampled from the very clips the
// animator plays. world, girl and animator are built in that order, and each needs the one before.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        girlController = AnimationLoader::loadController(animData() / "girl.controller.json");
        animator.setRuntimeAnimatorController(girlController);
    }

    /// The pose `clip` of the girl controller shows at `time` for the bone `path`.
    Quat clipRotation(const std::string& clip, const std::string& path, float time) {
        // Samples the clip directly, with no state machine between, to give an independent
        // expected value. The clip must have a track for `path`, because the result of findBone is
        // used without a check.
        for (const auto& c : girlController->animationClips()) {
            if (c->name() == clip) {
                return AnimationClip::sample(c->findBone(path)->rotation, time);
            }
        }
        // ADD_FAILURE marks the test as failed and carries on; FAIL would not compile in a
        // function that returns a value.
        ADD_FAILURE() << "no clip " << clip;
        return math::kIdentity;
    }

    int hash(const char* name) { return Animator::stringToHash(name); }

    testing::TestWorld world;
    std::shared_ptr<const AnimatorController> girlController;
    SceneObject& girl = createCharacter(world);
    Animator& animator = girl.addComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPosesTheBones) {
    world.frame(0.25f);
    AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, hash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, hash("Idle"));
    // Idle is 1 s long, so 0.25 s is also 0.25 in normalised time.
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    expectNear(bone(girl, "Hips").localPosition(), {0, 1.05f, 0});
    expectNear(bone(girl, "Hips/Spine").localRotation(), clipRotation("idle", "Hips/Spine", 0.25f));
}

TEST_F(AnimatorTest, StepsInTheAnimatePhaseOnlyWhileEnabled) {
    // Records the hips' height before and after the animate phase of one frame, which shows that
    // posing happens between update and lateUpdate. Code that adjusts the pose therefore belongs
    // in lateUpdate.
    struct Watcher : Behaviour {
        Transform* hips = nullptr;
        float seenInUpdate = 0, seenInLateUpdate = 0;
        void update() override { seenInUpdate = hips->localPosition().y; }
        void lateUpdate() override { seenInLateUpdate = hips->localPosition().y; }
    };
    Watcher& watcher = girl.addComponent<Watcher>();
    watcher.hips = &bone(girl, "Hips");
    world.frame(0.25f);
    EXPECT_FLOAT_EQ(watcher.seenInUpdate, 0.0f);  // not posed yet in this frame
    EXPECT_NEAR(watcher.seenInLateUpdate, 1.05f, 1e-5f);

    animator.setEnabled(false);
    world.frames(10);
    // Ten more frames went by and the time did not move.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator.update(0.25f);  // stepped by hand
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    expectNear(bone(girl, "Hips").localPosition(), {0, 1.1f, 0});
}

// The state to start in and the total time, which one animator takes in steps of 0.01 s and the
// other in a single step.
struct SteppingCase {
    const char* state;
    float seconds;
};

class AnimatorSteppingTest : public ::testing::TestWithParam<SteppingCase> {};

TEST_P(AnimatorSteppingTest, SmallStepsEqualOneStep) {
    // Walk loops and moves the root; Wave does not loop and leaves for Idle at its end, from
    // where "Walking" leads on to Walk.
    const SteppingCase& c = GetParam();
    testing::TestWorld world;
    auto controller = AnimationLoader::loadController(animData() / "girl.controller.json");
    // Both characters share one controller object, but parameters, current state and time belong
    // to the animator.
    SceneObject& fine = createCharacter(world, "Fine");
    SceneObject& coarse = createCharacter(world, "Coarse");
    std::vector<Animator*> animators;
    for (SceneObject* object : {&fine, &coarse}) {
        Animator& animator = object->addComponent<Animator>();
        animator.setRuntimeAnimatorController(controller);
        animator.setApplyRootMotion(true);
        animator.setEnabled(false);
        animator.setBool("Walking", true);  // Walk stays in Walk
        animator.play(c.state, 0, 0);
        animators.push_back(&animator);
    }
    // Adding 0.5 rounds to the nearest step. A product such as 0.37 · 100 may land just below 37,
    // and the cast alone would then drop a step.
    int steps = static_cast<int>(c.seconds * 100 + 0.5f);
    for (int i = 0; i < steps; ++i) {
        animators[0]->update(0.01f);
    }
    animators[1]->update(c.seconds);

    AnimatorStateInfo a = animators[0]->getCurrentAnimatorStateInfo(0);
    AnimatorStateInfo b = animators[1]->getCurrentAnimatorStateInfo(0);
    EXPECT_EQ(a.fullPathHash, b.fullPathHash);
    EXPECT_NEAR(a.normalizedTime, b.normalizedTime, 1e-4f);
    EXPECT_EQ(animators[0]->isInTransition(0), animators[1]->isInTransition(0));
    for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Arm"}) {
        expectNear(bone(fine, path).localPosition(), bone(coarse, path).localPosition());
        expectNear(bone(fine, path).localRotation(), bone(coarse, path).localRotation());
    }
    // The root position adds up hundreds of small moves on the fine side, so it gets a wider
    // tolerance than the bones.
    expectNear(fine.transform().position(), coarse.transform().position(), 1e-3f);
}

// The short times stay within the first pass of the state. 2.65 s takes Walk across two loop ends;
// 1.2 s takes Wave over its end at 0.5 s, through Idle and the 0.25 s fade into Walk, so one large
// step must handle several events.
INSTANTIATE_TEST_SUITE_P(States, AnimatorSteppingTest,
                         ::testing::Values(SteppingCase{"Walk", 0.37f}, SteppingCase{"Walk", 2.65f},
                                           SteppingCase{"Wave", 0.3f}, SteppingCase{"Wave", 1.2f}));

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnce) {
    animator.setTrigger("Wave");
    world.frame(0.1f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Wave"));
    // Wave returns to Idle at its end; the trigger was used up, so it stays there.
    world.frames(60);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Idle"));

    // A trigger stays set while nothing can take it, and is then taken once.
    animator.play("Wave", 0, 0);
    animator.setTrigger("Wave");  // any-state transitions never lead to the current state
    // Wave ends after 0.5 s and goes to Idle, where the waiting trigger can be taken at once. The
    // last 0.1 s is already a second Wave, which is why the state still reads Wave.
    animator.update(0.6f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Wave"));
    // The second Wave had 0.4 s left. With the trigger spent, the animator now stays in Idle.
    animator.update(0.6f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Idle"));
    animator.resetTrigger("Wave");
    animator.update(0.1f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Idle"));
}

TEST_F(AnimatorTest, ExitTimeTransitionCarriesTheRestOfTheStep) {
    animator.play("Wave", 0, 0);
    // 0.4 s of the 0.5 s clip, so normalised 0.8, is still short of the exit time of 1.
    animator.update(0.4f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Wave"));
    // Wave (0.5 s) ends 0.1 s into this step; the other 0.1 s play in Idle (1 s long).
    animator.update(0.2f);
    AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, hash("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-5f);
}

TEST(AnimatorExitTimeTest, ALoopingStateLeavesAtItsExitTimeInTheNextLoop) {
    testing::TestWorld world;
    auto controller = AnimationLoader::parseController(R"({
        "parameters": [ { "name": "Done", "type": "bool" } ],
        "layers": [ { "states": [
            { "name": "Spin", "clip": { "loop": true, "length": 2,
                "bones": [ { "path": "Hips", "eulerAngles": [[0, 0, 0, 0], [2, 0, 180, 0]] } ] },
              "transitions": [ { "to": "Rest", "exitTime": 0.5, "duration": 0,
                                 "conditions": [ { "parameter": "Done", "mode": "if" } ] } ] },
            { "name": "Rest" } ] } ] })",
                                                       "spin.controller.json");
    SceneObject& girl = createCharacter(world);
    Animator& animator = girl.addComponent<Animator>();
    animator.setRuntimeAnimatorController(controller);
    animator.setEnabled(false);
    animator.update(1.4f);  // normalised 0.7: past this loop's exit point
    // The condition becomes true after 0.5 was passed. The exit time is a point that must be
    // crossed while the condition holds, not a minimum, so the transition waits for the next loop.
    animator.setBool("Done", true);
    animator.update(1.4f);  // to 1.4: the next exit point, 1.5, is not reached
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash,
              Animator::stringToHash("Spin"));
    // The step is split at the exit point: Spin uses up 0.2 s to get from 1.4 to 1.5 of its 2 s,
    // and the rest goes to the new state.
    animator.update(0.4f);  // 1.5 is reached after 0.2 s; Rest (1 s, no clip) gets 0.2 s
    AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("Rest"));
    EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, BoolTransitionsCrossFadeOverTheirDuration) {
    animator.setBool("Walking", true);
    world.frame(0.1f);  // the 0.25 s fade starts at once and runs 0.1 s
    ASSERT_TRUE(animator.isInTransition(0));
    EXPECT_EQ(animator.getNextAnimatorStateInfo(0).shortNameHash, hash("Walk"));
    Quat idle = clipRotation("idle", "Hips/Spine", 0.1f);
    // The target state starts at 0 and runs during the fade, so it too is sampled at 0.1 s. The
    // blend weight is 0.1 / 0.25 = 0.4.
    Quat walk = clipRotation("walk", "Hips/Spine", 0.1f);
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::slerp(idle, walk, 0.4f));
    // 0.1 + 0.2 s exceeds the 0.25 s fade, so Walk becomes the current state.
    world.frame(0.2f);
    EXPECT_FALSE(animator.isInTransition(0));
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Walk"));
    // With no transition running there is no next state, and its info has a hash of 0.
    EXPECT_EQ(animator.getNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimatorTest, CrossFadeFrozenPartWay) {
    // As a scrubbing tool does: frozen, from Idle at 0.5 to Walk at 0.25, 30% of the way.
    animator.setSpeed(0);
    animator.play(hash("Base Layer.Idle"), 0, 0.5f);
    // A step of 0 writes the pose for the time just set without advancing it.
    animator.update(0);
    // The arguments after the state are the fade's length as a share of the current state's
    // length, the layer, the start time in Walk, and how far along the fade already is.
    animator.crossFade(hash("Base Layer.Walk"), 1, 0, 0.25f, 0.3f);
    world.frames(3);
    ASSERT_TRUE(animator.isInTransition(0));
    EXPECT_NEAR(animator.getNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    Quat idle = clipRotation("idle", "Hips/Spine", 0.5f);
    Quat walk = clipRotation("walk", "Hips/Spine", 0.25f);
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::slerp(idle, walk, 0.3f));
    // At these times Idle holds the hips at 1.1 and Walk at 0.9, so 30% of the way gives 1.04.
    expectNear(bone(girl, "Hips").localPosition(),
               glm::mix(Vec3(0, 1.1f, 0), Vec3(0, 0.9f, 0), 0.3f));

    // Running on, the fade completes after the rest of its length (0.7 × Idle's 1 s).
    animator.setBool("Walking", true);  // so that Walk stays
    animator.setSpeed(1);
    // 0.69 s is just short of the 0.7 s left, and the next 0.02 s goes just beyond it.
    animator.update(0.69f);
    EXPECT_TRUE(animator.isInTransition(0));
    animator.update(0.02f);
    EXPECT_FALSE(animator.isInTransition(0));
    // Walk ran through both steps, 0.71 s in all, so its time goes on from 0.25 and does not
    // restart when the fade completes.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f + 0.71f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAtANormalisedTime) {
    animator.setEnabled(false);
    animator.play("Idle", 0, 0.75f);
    animator.update(0);
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-6f);
    expectNear(bone(girl, "Hips/Spine").localRotation(), clipRotation("idle", "Hips/Spine", 0.75f));

    // Without a time, the state playing carries on and another one starts from 0.
    animator.update(0.1f);
    animator.play("Idle");
    // 0.75 plus the 0.1 s step: naming the state that is already playing does not rewind it.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.85f, 1e-5f);
    animator.play("Base Layer.Wave");
    // Read with no update in between, so play switches the current state immediately.
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Wave"));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
    girl.transform().setRotation(math::angleAxis(90, math::kUp));  // facing +X
    // Keeps Walk from leaving for another state during the frames below.
    animator.setBool("Walking", true);
    animator.play("Walk", 0, 0);
    world.frames(30, 0.5f / 30);
    expectNear(girl.transform().position(), {0, 0, 0});
    // The motion is worked out even when it isn't applied. Walk covers 1 m per second, so the last
    // frame's step is 1/60 m, turned by the object's yaw from +Z to +X.
    expectNear(animator.deltaPosition(), {1.0f / 60, 0, 0}, 1e-4f);

    animator.setApplyRootMotion(true);
    animator.setFloat("WalkSpeed", 2);  // the speed parameter doubles the walk
    world.frames(60, 1.0f / 60);
    // 1 s at double speed gives 2 m. Walk was half-way through, so the time runs from 0.5 to 2.5
    // and the distance must survive two loop ends.
    expectNear(girl.transform().position(), {2, 0, 0}, 1e-3f);
    // The reported speed includes the speed parameter's factor.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).speed, 2.0f, 1e-6f);
}

TEST_F(AnimatorTest, AMoveListenerTakesOverRootMotion) {
    // Sits on the same object as the animator and receives onAnimatorMove in place of the animator
    // moving that object, even with applyRootMotion on.
    struct FollowRoot : Behaviour, AnimatorMoveListener {
        Transform* follower = nullptr;
        void onAnimatorMove(Animator& animator) override {
            follower->setPosition(animator.rootPosition());
        }
    };
    SceneObject& follower = world.createObject("Follower");
    girl.addComponent<FollowRoot>().follower = &follower.transform();
    animator.setApplyRootMotion(true);
    animator.setBool("Walking", true);
    animator.play("Walk", 0, 0);
    world.frames(30, 1.0f / 60);
    expectNear(girl.transform().position(), {0, 0, 0});
    // rootPosition is the object's position plus the current step. Since nobody moves the girl,
    // the steps don't add up: after 30 frames the follower is at 1/60 m, not at 0.5 m.
    expectNear(follower.transform().position(), {0, 0, 1.0f / 60}, 1e-4f);
}

TEST(AnimatorLayerTest, AnUpperLayerOverridesByItsWeight) {
    testing::TestWorld world;
    auto controller = AnimationLoader::parseController(R"({
        "parameters": [ { "name": "Mood", "type": "int" } ],
        "layers": [
          { "states": [ { "name": "Stand", "clip": { "bones": [
                { "path": "Hips/Spine", "eulerAngles": [[0, 0, 40, 0]] } ] } } ] },
          { "name": "Arms", "weight": 0.5, "states": [
              { "name": "Empty", "transitions": [ { "to": "Raise", "duration": 0,
                  "conditions": [ { "parameter": "Mood", "mode": "equals", "threshold": 2 } ] } ] },
              { "name": "Raise", "clip": { "bones": [
                  { "path": "Hips/Spine/Arm", "eulerAngles": [[0, 0, 0, 90]] },
                  { "path": "Hips/Spine", "eulerAngles": [[0, 0, 80, 0]] } ] } } ] } ] })",
                                                       "layers.controller.json");
    SceneObject& girl = createCharacter(world);
    Animator& animator = girl.addComponent<Animator>();
    animator.setRuntimeAnimatorController(controller);
    EXPECT_EQ(animator.getLayerIndex("Arms"), 1);
    EXPECT_FLOAT_EQ(animator.getLayerWeight(1), 0.5f);
    world.frame();
    // The upper layer is in a state without a clip, so it leaves the lower layer's pose alone
    // despite its weight of 0.5.
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::angleAxis(40, math::kUp));
    expectNear(bone(girl, "Hips/Spine/Arm").localRotation(), math::kIdentity);

    animator.setInteger("Mood", 2);
    world.frame();
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(1).shortNameHash,
              Animator::stringToHash("Raise"));
    // Half-way between the lower layer's 40° and the upper layer's 80°.
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::angleAxis(60, math::kUp));
    // The lower layer has no track for the arm, so the upper layer blends from the bone's rest
    // rotation: half of 90°.
    expectNear(bone(girl, "Hips/Spine/Arm").localRotation(), math::angleAxis(45, math::kForward));
    animator.setLayerWeight(1, 1);
    world.frame();
    expectNear(bone(girl, "Hips/Spine").localRotation(), math::angleAxis(80, math::kUp));
}

// One comparison: the parameter's type, the condition's mode and threshold, the value set, and
// whether the transition should be taken. Threshold and value are floats for all the types and are
// converted where the parameter is set.
struct ConditionCase {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool fires;
};

class AnimatorConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditionTest, ComparesTheParameter) {
    const ConditionCase& c = GetParam();
    testing::TestWorld world;
    // Builds two states without clips, with one transition from A to B that depends on the
    // condition alone. Having no clips, the controller also fits an object without bones.
    std::string json = std::string(R"({ "parameters": [ { "name": "P", "type": ")") + c.type +
                       R"(" } ], "layers": [ { "states": [ { "name": "A", "transitions": [
        { "to": "B", "conditions": [ { "parameter": "P", "mode": ")" +
                       c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
                       R"( } ] } ] }, { "name": "B" } ] } ] })";
    SceneObject& object = world.createObject("Object");
    Animator& animator = object.addComponent<Animator>();
    animator.setRuntimeAnimatorController(AnimationLoader::parseController(json, "condition.json"));
    // A std::string makes the comparisons below compare text; two const char* would compare
    // addresses.
    std::string type = c.type;
    if (type == "float") {
        animator.setFloat("P", c.value);
    } else if (type == "int") {
        animator.setInteger("P", static_cast<int>(c.value));
    } else {
        animator.setBool("P", c.value != 0);
    }
    animator.update(0.01f);
    // The transition gives no duration, so B may still be fading in or may already be current;
    // either way the condition fired.
    bool inB = animator.isInTransition(0) ||
               animator.getCurrentAnimatorStateInfo(0).shortNameHash == Animator::stringToHash("B");
    EXPECT_EQ(inB, c.fires) << c.type << " " << c.mode << " " << c.threshold << " with " << c.value;
}

// The comparisons are strict: a value equal to the threshold satisfies neither greater nor less.
INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{"float", "greater", 0.5f, 0.6f, true},
                                           ConditionCase{"float", "greater", 0.5f, 0.5f, false},
                                           ConditionCase{"float", "less", 0.5f, 0.4f, true},
                                           ConditionCase{"float", "less", 0.5f, 0.5f, false},
                                           ConditionCase{"int", "equals", 3, 3, true},
                                           ConditionCase{"int", "equals", 3, 4, false},
                                           ConditionCase{"int", "notEqual", 3, 4, true},
                                           ConditionCase{"int", "notEqual", 3, 3, false},
                                           ConditionCase{"int", "greater", 3, 4, true},
                                           ConditionCase{"int", "less", 3, 3, false},
                                           ConditionCase{"bool", "if", 0, 1, true},
                                           ConditionCase{"bool", "if", 0, 0, false},
                                           ConditionCase{"bool", "ifNot", 0, 0, true},
                                           ConditionCase{"bool", "ifNot", 0, 1, false}));

TEST_F(AnimatorTest, MissingParametersAndStatesAreWarnings) {
    LogCapture log;
    // Wrong names are reported as warnings and otherwise ignored, unlike bad content, which throws
    // when it is loaded or set.
    animator.setFloat("Jump", 1);
    animator.setBool("WalkSpeed", true);  // a float, not a bool
    animator.play("Run");
    EXPECT_FLOAT_EQ(animator.getFloat("Jump"), 0.0f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator on 'Girl': no float parameter 'Jump'"));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "Animator on 'Girl': no bool parameter 'WalkSpeed'"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator on 'Girl': no state 'Run'"));
    // The setBool call of the wrong type left the float at its default from the controller.
    EXPECT_FLOAT_EQ(animator.getFloat("WalkSpeed"), 1.0f);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Idle"));
}

TEST_F(AnimatorTest, AClipNamingAMissingBoneIsAClearError) {
    // Loading succeeds, because the controller knows nothing of the skeleton; the missing bone
    // shows up when the animator matches the clips' paths to its own object.
    auto wagging = AnimationLoader::loadController(animData() / "missing-bone.controller.json");
    try {
        animator.setRuntimeAnimatorController(wagging);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        // The error names the clip's file, not the controller's, in normalised form without "." or
        // ".." steps.
        EXPECT_EQ(error.file(), (animData() / "clips/tail.json").lexically_normal().string());
        EXPECT_EQ(error.path(), "/bones/0/path");
        EXPECT_EQ(error.reason(), "bone 'Hips/Tail' not found below 'Girl'");
    }
    // Refused: the animator keeps playing what it had.
    EXPECT_EQ(animator.runtimeAnimatorController(), girlController);
    // The time and the pose match a fresh start in Idle, so the refused controller did not disturb
    // the playing state.
    world.frame(0.25f);
    expectNear(bone(girl, "Hips").localPosition(), {0, 1.05f, 0});
}

TEST(AnimatorCycleTest, TransitionsOfNoDurationThatKeepFiringAreStoppedWithAWarning) {
    testing::TestWorld world;
    // A bool stays true when a transition takes it, unlike a trigger, and with durations of 0 a
    // step of time is never used up. A leads to B and B back to A without end unless the animator
    // breaks off.
    auto controller = AnimationLoader::parseController(R"({
        "parameters": [ { "name": "Flip", "type": "bool", "default": true } ],
        "layers": [ { "states": [
            { "name": "A", "transitions": [ { "to": "B", "duration": 0,
                "conditions": [ { "parameter": "Flip", "mode": "if" } ] } ] },
            { "name": "B", "transitions": [ { "to": "A", "duration": 0,
                "conditions": [ { "parameter": "Flip", "mode": "if" } ] } ] } ] } ] })",
                                                       "flip.controller.json");
    SceneObject& object = world.createObject("Object");
    Animator& animator = object.addComponent<Animator>();
    animator.setRuntimeAnimatorController(controller);
    LogCapture log;
    world.frames(3);
    // Three frames give one warning: it is logged once, not once per frame.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.mentions("transitions of no duration keep firing"));
}

TEST_F(AnimatorTest, DestroyedBonesAreSkipped) {
    // The bone goes away after the controller was set, so the animator has already matched its
    // clips to it and has to cope with the loss while playing.
    world.destroyImmediate(bone(girl, "Hips/Spine/Arm").sceneObject());
    animator.play("Wave", 0, 0);
    world.frames(5);
    // Five frames are about 0.08 s, well inside the 0.5 s Wave, so the state machine must still be
    // there.
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).shortNameHash, hash("Wave"));
}

}  // namespace
}  // namespace engine
