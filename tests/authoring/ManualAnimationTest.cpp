// The kit components that drive a state machine by hand: stepping, scrubbing, speed control
// and a frozen cross-fade, on a small controller whose clips move one bone along y.

#include "authoring/animation/AnimationSpeedController.h"
#include "authoring/animation/CrossFadeAnimation.h"
#include "authoring/animation/ManualAnimationUpdater.h"
#include "authoring/animation/ManualRootMotion.h"
#include "authoring/animation/ManuallyAdvanceAnimation.h"
#include "authoring/animation/NormalizedManualAnimationUpdater.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/authoring/AuthoringFixture.h"

#include <memory>
#include <string>

namespace posegame::testing {
namespace {

/// A clip of `length` seconds that moves "Hips" linearly from y = `from` to y = `to`.
std::shared_ptr<engine::AnimationClip> hipsClip(const std::string& name, float length, float from,
                                                float to) {
    // Both the clip's length and the time of its last key come from `length`, so the ramp spans
    // the whole clip: y = from + (to - from) * t / length. For "rise" (4 s, 0 to 4) that makes y
    // equal to the seconds played, which lets the tests read the machine's time off the bone.
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->setLength(length);
    clip->setLoop(false);
    engine::BoneTrack hips;
    hips.path = "Hips";
    hips.position = {{0, {0, from, 0}}, {length, {0, to, 0}}};
    clip->addBone(hips);
    return clip;
}

/// A 4 s clip whose root walks 1 unit per second along x.
std::shared_ptr<engine::AnimationClip> walkClip() {
    auto clip = std::make_shared<engine::AnimationClip>("walk");
    clip->setLength(4);
    engine::BoneTrack root;
    // Four units in four seconds, so half a second of playback carries the root by 0.5, the figure
    // the root motion test expects.
    root.position = {{0, {0, 0, 0}}, {4, {4, 0, 0}}};
    clip->addBone(root);
    return clip;
}

// The tests share one character with a "Hips" child and an animator, and judge the components by
// where they leave that bone. The three members at the end are initialised in the order they are
// declared: `hips` needs `character` as its parent, and `animator` is added to `character`, so
// they must not be reordered.
class ManualAnimationTest : public AuthoringFixture {
protected:
    /// Base layer states: "Idle" (still), "Rise" (default; 4 s, Hips y = seconds in),
    /// "Low" and "High" (1 s at y = 0 and y = 2), "Walk" (root motion).
    std::shared_ptr<const engine::AnimatorController> controller() {
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        // An index into `states`, which fills in the order of the state() calls below: 1 is
        // "Rise". A state inserted before it would change the default and with it the pose most
        // tests start from.
        layer.defaultState = 1;
        // Appends to `layer` through a reference, so every call has to come before `layer` is
        // moved into the controller.
        auto state = [&](const std::string& name, std::shared_ptr<engine::AnimationClip> clip) {
            engine::AnimatorState made;
            made.name = name;
            made.nameHash = engine::Animator::stringToHash(name);
            // The prefix has to match `layer.name`, as the cross-fade test compares its hash with
            // that of "Base Layer.Low".
            made.fullPathHash = engine::Animator::stringToHash("Base Layer." + name);
            made.clip = std::move(clip);
            layer.states.push_back(made);
        };
        // States are capitalised and their clips are not. The tests pass "Rise" to play() but
        // "rise" where a component looks up a clip, so the two spellings are not interchangeable.
        state("Idle", hipsClip("idle", 1, 0, 0));
        state("Rise", hipsClip("rise", 4, 0, 4));
        state("Low", hipsClip("low", 1, 0, 0));
        state("High", hipsClip("high", 1, 2, 2));
        state("Walk", walkClip());
        auto made = std::make_shared<engine::AnimatorController>("test");
        made->addLayer(std::move(layer));
        return made;
    }

    float hipsY() const { return hips->localPosition().y; }

    engine::SceneObject& character = object("Character");
    engine::Transform* hips = &object("Hips", &character.transform()).transform();
    engine::Animator& animator = [this]() -> engine::Animator& {
        auto& made = character.addComponent<engine::Animator>();
        made.setRuntimeAnimatorController(controller());
        return made;
    }();
};

TEST_F(ManualAnimationTest, UpdaterPlaysTheTargetTimeOverTheDurationAndAnnouncesTheEndOnce) {
    auto& updater = object("Driver").addComponent<ManualAnimationUpdater>();
    updater.animator = &animator;
    updater.targetTime = 2;
    updater.duration = 4;
    int finishes = 0;
    updater.finishListeners.addListener([&] { ++finishes; });

    world.frames(2, kEighth);  // the machine's own playback runs until the takeover
    EXPECT_FALSE(animator.enabled());
    // 2 s of animation over 4 s of driving gives a rate of 0.5.
    EXPECT_FLOAT_EQ(updater.timeMultipier, 0.5f);
    // Read after the takeover, because the machine has already moved the bone by then; the later
    // checks measure from this height.
    float base = hipsY();

    updater.animateInUpdate = true;
    world.frames(32, kEighth);  // 4 s of driving
    EXPECT_NEAR(hipsY(), base + 2, 1e-4f);
    // 32 frames of 1/8 s at rate 0.5 add up to exactly 2 s. Reaching the target does not finish
    // the updater; the next frame, which would go past it, does.
    EXPECT_FALSE(updater.finished);
    world.frame(kEighth);  // passes the target: held at 2 s
    EXPECT_TRUE(updater.finished);
    EXPECT_NEAR(hipsY(), base + 2, 1e-4f);
    EXPECT_EQ(finishes, 0) << "the listeners hear of the end one frame later";
    world.frame(kEighth);
    EXPECT_EQ(finishes, 1);

    // Once finished, neither more frames nor direct calls move the bone, change the accumulated
    // time or call the listener again.
    world.frames(5, kEighth);
    updater.advanceAnimation(1);
    updater.setTime(0.5f);
    EXPECT_NEAR(hipsY(), base + 2, 1e-4f);
    EXPECT_FLOAT_EQ(updater.accumnulatedTime, 2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ManualAnimationTest, UpdaterWithoutADurationKeepsItsRateAndWarns) {
    auto& updater = object("Driver").addComponent<ManualAnimationUpdater>();
    updater.animator = &animator;
    updater.targetTime = 0;
    world.frames(2, kEighth);
    EXPECT_FLOAT_EQ(updater.timeMultipier, 1) << "0 / 0 would poison every later time";
    EXPECT_TRUE(log.mentions("has no positive duration"));
    // With a target of 0 the first step already passes the end, so the updater finishes and its
    // time is held at 0 instead of 1.
    updater.advanceAnimation(1);
    EXPECT_TRUE(updater.finished);
    EXPECT_FLOAT_EQ(updater.accumnulatedTime, 0);
}

TEST_F(ManualAnimationTest, NormalizedUpdaterScrubsForwardOnlyAndMakesUpLostTime) {
    // At speed 0 the machine does not move the pose by itself, so each change of height below
    // comes from the scrubber or from play().
    animator.setSpeed(0);
    auto& scrubber = object("Scrubber").addComponent<NormalizedManualAnimationUpdater>();
    scrubber.animator = &animator;
    scrubber.animationName = "rise";
    // The clip's length is looked up by the end of this frame; setTime() needs it to turn a
    // fraction into seconds, 0.5 * 4 = 2.
    world.frame();
    ASSERT_FLOAT_EQ(scrubber.duration, 4);

    scrubber.setTime(0.5f);
    EXPECT_NEAR(hipsY(), 2, 1e-4f);
    EXPECT_FLOAT_EQ(animator.speed(), 0) << "frozen between steps";
    scrubber.setTime(0.25f);
    EXPECT_NEAR(hipsY(), 2, 1e-4f) << "never backwards";
    EXPECT_FLOAT_EQ(scrubber.totalUpdatedTime, 2);

    // Something set the machine back to 0.5 s; the next scrub makes up the lost 1.5 s.
    scrubber.trySupplementMissedFrames = true;
    // 0.125 of 4 s is 0.5 s, while the scrubber has counted 2 s. The expected 3 is 0.5 plus the
    // lost 1.5 plus a step of 1 s, which is the way from 0.25 to 0.5 of the clip: the refused
    // backward scrub still sets where the next step is measured from.
    animator.play("Rise", 0, 0.125f);
    scrubber.setTime(0.5f);
    EXPECT_NEAR(hipsY(), 3, 1e-3f);
    EXPECT_NEAR(scrubber.totalUpdatedTime, 3, 1e-3f);
}

TEST_F(ManualAnimationTest, NormalizedUpdaterOfAMissingClipLogsAndMovesNothing) {
    auto& scrubber = object("Scrubber").addComponent<NormalizedManualAnimationUpdater>();
    scrubber.animator = &animator;
    scrubber.animationName = "jump";
    world.frame();
    EXPECT_FLOAT_EQ(scrubber.duration, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Animation not found when trying to get duration for manually "
                             "advancing animation: jump"));
    // Taken after the frame, since the animator runs at its own speed here and has moved the bone
    // already.
    float before = hipsY();
    scrubber.setTime(1);
    EXPECT_FLOAT_EQ(hipsY(), before);
}

TEST_F(ManualAnimationTest, AdvanceOnEnableUsesTheNamedClipsLengthOrKeepsItsOwn) {
    struct Case {
        const char* clip;
        bool interpolateTime;
        float expectedY;
        bool missing;
    };
    // "rise" is the second clip of the controller; a missing one keeps animationDuration 1.
    for (const Case& c : {Case{"rise", false, 2, false}, Case{"rise", true, 2, false},
                          Case{"jump", false, 0.5f, true}}) {
        SCOPED_TRACE(c.clip);
        // The cases share one animator, so it is put back to the start of "Rise", and update(0)
        // applies that pose without passing time. The log is cleared for the same reason: errors
        // are counted per case.
        animator.play("Rise", 0, 0);
        animator.update(0);
        log.clear();
        // Created inactive because the component does its work on being enabled: the fields must
        // be set first, and the result is checked with no frame in between.
        auto& advance = inactive<ManuallyAdvanceAnimation>("Advance");
        advance.animator = &animator;
        advance.normalized = true;
        advance.time = 0.5f;
        advance.animationName = c.clip;
        advance.interpolateTime = c.interpolateTime;
        advance.sceneObject().setActive(true);
        EXPECT_NEAR(hipsY(), c.expectedY, 1e-4f);
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.missing ? 1 : 0);
    }
}

TEST_F(ManualAnimationTest, SpeedControllerSlowsAtItsRateAndStaysWithinItsBounds) {
    auto& control = inactive<AnimationSpeedController>("Speed");
    control.animator = &animator;
    control.currentSpeed = 1;
    control.changeSpeedOverTimeAtRate = -0.5f;
    control.sceneObject().setActive(true);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
    // Eight frames make 1 s, so the speed drops by 0.5 in each batch: 1, 0.5, 0, and then it stays
    // at the lower bound.
    world.frames(8, kEighth);
    EXPECT_FLOAT_EQ(animator.speed(), 0.5f);
    world.frames(8, kEighth);
    EXPECT_FLOAT_EQ(animator.speed(), 0);
    world.frames(8, kEighth);
    EXPECT_FLOAT_EQ(control.currentSpeed, 0);

    // 0 + 5 is cut to the upper bound of 1, and the animator gets the new speed at once, without a
    // frame.
    control.addSpeed(5);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
    control.minSpeed = 2;  // crossed bounds: the maximum wins
    control.addSpeed(0);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
}

TEST_F(ManualAnimationTest, RootMotionMovesTheParentInsteadOfTheAnimatedObject) {
    engine::Transform& rig = object("Rig").transform();
    character.transform().setParent(&rig);
    character.addComponent<ManualRootMotion>().animator = &animator;
    // The default state moves just the hips, so "Walk" has to be started by hand. Four frames are
    // 0.5 s at 1 unit per second.
    animator.play("Walk", 0, 0);
    world.frames(4, kEighth);
    EXPECT_NEAR(rig.position().x, 0.5f, 1e-4f);
    // The object's own offset has to stay 0; if it moved as well, the character would travel twice
    // as far as its rig.
    EXPECT_NEAR(character.transform().localPosition().x, 0, 1e-6f);
}

TEST_F(ManualAnimationTest, CrossFadeFreezesTheHalfWayBlendAndPlacesItsTarget) {
    // The two children are found by their names: the test does not assign them to the component,
    // so they must exist before the character is switched on. This one keeps its default place and
    // rotation, the zero end of the blend.
    engine::SceneObject& start = object("FromOrientation", &character.transform());
    engine::SceneObject& end = object("ToOrientation", &character.transform());
    end.transform().setLocalPosition({2, 4, 0});
    end.transform().setLocalRotation(engine::math::angleAxis(90, engine::math::kUp));
    engine::Transform& prop = object("Prop").transform();
    // Switched off while the component is added and filled in, so that it is first enabled with
    // its fields set.
    character.setActive(false);
    auto& fade = character.addComponent<CrossFadeAnimation>();
    fade.animator = &animator;
    fade.from = "Low";
    fade.to = "High";
    fade.transformToOrient = &prop;
    character.setActive(true);
    EXPECT_EQ(fade.fromOrientationOffset.get(), &start.transform());
    EXPECT_EQ(fade.fromHash, engine::Animator::stringToHash("Base Layer.Low"));

    // Half way between y = 0 and y = 2 is 1. The prop is blended alike: (0, 0, 0) and (2, 4, 0)
    // give (1, 2, 0), and 0 and 90 degrees give 45.
    fade.setTime(0.5f);
    world.frames(3);  // frozen: the machine's own playback keeps the blend
    EXPECT_NEAR(hipsY(), 1, 1e-4f);
    EXPECT_TRUE(animator.isInTransition(0));
    EXPECT_NEAR(prop.localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(prop.localPosition().y, 2, 1e-4f);
    EXPECT_NEAR(engine::math::angle(prop.localRotation(), end.transform().localRotation()), 45,
                0.05f);

    // Carried on in a straight line, 1.5 would put the prop at y = 6; the expected 4 shows the
    // fraction is held at 1 for the position.
    fade.setTime(1.5f);
    EXPECT_NEAR(prop.localPosition().y, 4, 1e-4f) << "the position stops at the end child";
}

}  // namespace
}  // namespace posegame::testing
