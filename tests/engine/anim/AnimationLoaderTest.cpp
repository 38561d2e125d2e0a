/*
 * Checks that controller and clip JSON becomes the right runtime objects, and that bad content is
 * refused with a ContentError that says where the fault is. Good input comes from the data
 * directory and from inline text. Bad input is a table of small documents run through one
 * parameterised test, which compares the error's file, its path inside the JSON and its reason.
 * Further tests cover the same errors when they come from files on disk and from clips parsed on
 * their own.
 */
#include "engine/anim/AnimationLoader.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "tests/engine/anim/AnimTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using testing::animData;
using testing::expectNear;

TEST(AnimationLoaderTest, LoadsAControllerWithClipFilesBesideIt) {
    auto controller = AnimationLoader::loadController(animData() / "girl.controller.json");
    EXPECT_EQ(controller->name(), "girl");
    // ASSERT stops the test here on a wrong count, so the indexing below can't run past the end.
    ASSERT_EQ(controller->layers().size(), 1u);
    const AnimatorControllerLayer& base = controller->layers()[0];
    EXPECT_EQ(base.name, "Base Layer");
    ASSERT_EQ(base.states.size(), 3u);
    // defaultState is an index into the layer's states, not a name or a hash.
    EXPECT_EQ(base.states[base.defaultState].name, "Idle");
    // A state has two hashes: one of "Layer.State" and one of its bare name. findState takes
    // either and returns the index within the layer.
    EXPECT_EQ(base.states[1].fullPathHash, Animator::stringToHash("Base Layer.Walk"));
    EXPECT_EQ(base.states[1].nameHash, Animator::stringToHash("Walk"));
    EXPECT_EQ(controller->findState(0, Animator::stringToHash("Base Layer.Wave")), 2);
    EXPECT_EQ(controller->findState(0, Animator::stringToHash("Wave")), 2);

    const AnimatorTransition& toWalk = base.states[0].transitions.at(0);
    // The loader has already resolved the target's name to a state index, here 1 for Walk.
    EXPECT_EQ(toWalk.destination, 1);
    EXPECT_FALSE(toWalk.hasExitTime);
    // A fixed duration counts in seconds, so this fade lasts 0.25 s however long the source state
    // is.
    EXPECT_TRUE(toWalk.fixedDuration);
    EXPECT_FLOAT_EQ(toWalk.duration, 0.25f);
    const AnimatorTransition& waveOut = base.states[2].transitions.at(0);
    EXPECT_TRUE(waveOut.hasExitTime);
    // Exit times are normalised: 1 is the end of the state's clip, whatever its length in seconds.
    EXPECT_FLOAT_EQ(waveOut.exitTime, 1.0f);
    EXPECT_EQ(base.anyStateTransitions.at(0).destination, 2);

    auto clips = controller->animationClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name(), "idle");
    EXPECT_TRUE(clips[0]->loop());
    EXPECT_FLOAT_EQ(clips[2]->length(), 0.5f);
    EXPECT_EQ(controller->parameters()[2].name, "WalkSpeed");
    EXPECT_FLOAT_EQ(controller->parameters()[2].defaultValue, 1.0f);
}

TEST(AnimationLoaderTest, InlineClipsEulerAnglesAndCurves) {
    auto controller = AnimationLoader::parseController(R"({
        "layers": [ { "name": "Face", "states": [ { "name": "Blink", "clip": {
            "loop": true,
            "bones": [ { "path": "Head", "eulerAngles": [[0, 0, 0, 0], [2, 0, 90, 0]] } ],
            "curves": [ { "name": "Lid", "postWrapMode": "loop",
                          "keys": [[0, 0], [1, 1], [2, 0]] } ] } } ] } ] })",
                                                       "face.controller.json");
    const AnimatorState& blink = controller->layers()[0].states[0];
    EXPECT_EQ(blink.fullPathHash, Animator::stringToHash("Face.Blink"));
    const AnimationClip& clip = *blink.clip;
    // The inline clip gives no name of its own, so it takes the state's.
    EXPECT_EQ(clip.name(), "Blink");
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    // Euler keys are [time, x, y, z] in degrees. Half-way from yaw 0 at 0 s to yaw 90 at 2 s is
    // yaw 45.
    expectNear(AnimationClip::sample(clip.findBone("Head")->rotation, 1),
               math::angleAxis(45, math::kUp));
    // [time, value] keys run straight between their neighbours.
    EXPECT_NEAR(clip.sampleCurve("Lid", 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(clip.sampleCurve("Lid", 1.5f), 0.5f, 1e-5f);
    // 2.5 lies past the last key at 2; looping brings it back to 0.5, on the rising side again.
    EXPECT_NEAR(clip.sampleCurve("Lid", 2.5f), 0.5f, 1e-5f);
}

// One faulty document and the error it must raise. `path` is compared exactly and points into the
// JSON with list indices from 0; `reason` need only be part of the error's text; `what` labels the
// case in failure messages.
struct BadController {
    const char* what;
    std::string json;
    std::string path;
    std::string reason;
};

// Wraps a single state "Idle" in an otherwise complete controller. `stateExtras` is pasted
// straight after the name, so it must begin with a comma; `parameters` must be a whole JSON array.
// The layer is left unnamed, which makes it "Base Layer" in the expected messages.
std::string oneState(const std::string& stateExtras, const std::string& parameters = "[]") {
    return R"({ "parameters": )" + parameters + R"(, "layers": [ { "states": [ { "name": "Idle")" +
           stateExtras + " } ] } ] }";
}

class AnimationLoaderErrorTest : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimationLoaderErrorTest, NamesFilePathAndReason) {
    const BadController& c = GetParam();
    try {
        // The second argument is the name the error has to carry; the JSON itself comes from the
        // string.
        AnimationLoader::parseController(c.json, "anim/bad.controller.json");
        // FAIL records the failure and returns from the test, so the handler below sees nothing
        // but what the parser threw.
        FAIL() << c.what << " was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "anim/bad.controller.json") << c.what;
        EXPECT_EQ(error.path(), c.path) << c.what;
        EXPECT_NE(error.reason().find(c.reason), std::string::npos)
            << c.what << ": " << error.reason();
    }
}

// Parameter lists for the cases that must get past the check for an unknown parameter and fail on
// its type or on the condition instead.
const std::string kTrigger = R"([ { "name": "Go", "type": "trigger" } ])";
const std::string kFloat = R"([ { "name": "Speed", "type": "float" } ])";

// A wrong value is reported at its own field, while something missing or contradictory is reported
// at the object around it: a missing threshold points at conditions/0, two durations at
// transitions/0. For duplicates and unordered keys the later entry is named, hence states/1 and
// position/1. The documents should hold one fault apiece, or another check may answer first; that
// is why the transition to 'Run' has an exit time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationLoaderErrorTest,
    ::testing::Values(
        BadController{"a transition to a missing state",
                      oneState(R"(, "transitions": [ { "to": "Run", "exitTime": 1 } ])"),
                      "/layers/0/states/0/transitions/0/to",
                      "no state 'Run' in layer 'Base Layer'"},
        BadController{
            "a missing default state",
            R"({ "layers": [ { "defaultState": "Run", "states": [ { "name": "Idle" } ] } ] })",
            "/layers/0/defaultState", "no state 'Run'"},
        BadController{
            "an unknown parameter",
            oneState(
                R"(, "transitions": [ { "to": "Idle", "conditions": [ { "parameter": "Jump", "mode": "if" } ] } ])"),
            "/layers/0/states/0/transitions/0/conditions/0/parameter", "no parameter 'Jump'"},
        BadController{
            "a mode that does not fit the type",
            oneState(
                R"(, "transitions": [ { "to": "Idle", "conditions": [ { "parameter": "Speed", "mode": "if" } ] } ])",
                kFloat),
            "/layers/0/states/0/transitions/0/conditions/0/mode", "does not apply to a float"},
        BadController{
            "a comparison without threshold",
            oneState(
                R"(, "transitions": [ { "to": "Idle", "conditions": [ { "parameter": "Speed", "mode": "greater" } ] } ])",
                kFloat),
            "/layers/0/states/0/transitions/0/conditions/0", "missing field 'threshold'"},
        BadController{"a transition that could never wait for anything",
                      oneState(R"(, "transitions": [ { "to": "Idle" } ])"),
                      "/layers/0/states/0/transitions/0", "needs conditions or an exit time"},
        BadController{
            "both kinds of duration",
            oneState(
                R"(, "transitions": [ { "to": "Idle", "exitTime": 1, "duration": 1, "normalizedDuration": 1 } ])"),
            "/layers/0/states/0/transitions/0", "not both"},
        BadController{"an unknown field", oneState(R"(, "sped": 2)"), "/layers/0/states/0/sped",
                      "unknown field"},
        BadController{"a negative speed", oneState(R"(, "speed": -1)"), "/layers/0/states/0/speed",
                      "at least 0"},
        BadController{"a trigger as speed parameter",
                      oneState(R"(, "speedParameter": "Go")", kTrigger),
                      "/layers/0/states/0/speedParameter", "must be a float"},
        BadController{
            "two states of one name",
            R"({ "layers": [ { "states": [ { "name": "Idle" }, { "name": "Idle" } ] } ] })",
            "/layers/0/states/1", "appears twice"},
        BadController{"no layers", R"({ "layers": [] })", "/layers", "at least one layer"},
        BadController{"a clip file that is not there", oneState(R"(, "clip": "clips/run.json")"),
                      "/layers/0/states/0/clip", "no clip file"},
        BadController{
            "keys out of order",
            oneState(
                R"(, "clip": { "bones": [ { "path": "Hips", "position": [[1, 0, 0, 0], [0, 0, 0, 0]] } ] })"),
            "/layers/0/states/0/clip/bones/0/position/1", "in order"},
        BadController{
            "a key of the wrong size",
            oneState(
                R"(, "clip": { "bones": [ { "path": "Hips", "rotation": [[0, 0, 0, 1]] } ] })"),
            "/layers/0/states/0/clip/bones/0/rotation/0", "time and 4 numbers"},
        BadController{
            "a length shorter than the keys",
            oneState(
                R"(, "clip": { "length": 0.5, "bones": [ { "path": "Hips", "position": [[0, 0, 0, 0], [1, 0, 0, 0]] } ] })"),
            "/layers/0/states/0/clip/length", "shorter than the last key"},
        BadController{"broken JSON", R"({ "layers": [ )", "", "malformed JSON"}));

TEST(AnimationLoaderTest, ControllerFileNamingAMissingStateIsAClearError) {
    std::filesystem::path file = animData() / "missing-state.controller.json";
    try {
        AnimationLoader::loadController(file);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        // what() has to hold file, path and reason together, since it may be the one thing that
        // reaches a log.
        std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("/layers/0/states/0/transitions/0/to"), std::string::npos)
            << message;
        EXPECT_NE(message.find("no state 'Run'"), std::string::npos) << message;
    }
}

TEST(AnimationLoaderTest, MissingFileAndErrorsInsideAClipFile) {
    // A file that can't be found raises the same exception type as bad content, so callers need a
    // single handler.
    EXPECT_THROW(AnimationLoader::loadClip(animData() / "clips/none.json"), ContentError);
    // A bad clip file is reported as itself, not as the controller that names it.
    try {
        // The scale key has a time and two numbers where three are needed. The path starts at the
        // clip's own root, with no /layers/... in front.
        AnimationLoader::parseClip(R"({ "bones": [ { "path": "Hips" , "scale": [[0, 1, 1]] } ] })",
                                   "clips/bad.json");
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "clips/bad.json");
        EXPECT_EQ(error.path(), "/bones/0/scale/0");
    }
}

}  // namespace
}  // namespace engine
