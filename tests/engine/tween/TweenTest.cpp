/*
 * Drives single tweens through a test world and checks their values, callbacks, handles and log
 * output. Most tweens here read and write the fixture's one float through lambdas, so a test sets
 * that float, creates a tween, steps a known number of frames and compares. Settings are chained
 * on the returned handle before the first step. Some tests pass through failures on purpose, such
 * as a throwing setter or a destroyed target, and check that the tween ends and what is logged.
 * Others stress the manager's storage, where handles must keep naming the right tween while others
 * come and go.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;

class TweenTest : public ::testing::Test {
protected:
    // Every tween made here drives the same value, so two running at once overwrite each other's
    // result.
    Tween tweenValue(float end, float duration) {
        return tweens.to([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The added 0.5 rounds to the nearest frame before the cast truncates: 0.4 s gives 24 frames,
    // 100.1 s gives 6006.
    void seconds(float s) { world.frames(int(s * kFramesPerSecond + 0.5f)); }

    testing::TestWorld world;
    TweenManager& tweens = world.service<TweenManager>();
    float value = 0;
};

TEST_F(TweenTest, StartsFromTheValueReadWhenTheDelayEnds) {
    value = 1;
    Tween tween = tweenValue(3, 1).setEase(Ease::Linear).setDelay(0.5f);
    seconds(0.4f);
    EXPECT_EQ(value, 1);
    value = 2;  // changed during the delay: this is where the tween starts
    seconds(0.6f);
    // At 1 s the tween has run for 0.5 s after its delay: 2 + (3 - 2) * 0.5 = 2.5. Had it read its
    // start when created, the value would be 2.
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    seconds(0.5f);
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, UnnamedEasingIsOutQuad) {
    tweenValue(1, 1);
    seconds(0.5f);
    // OutQuad at the half is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationWritesItsEndValueOnTheFirstUpdate) {
    int completions = 0;
    Tween tween = tweenValue(5, 0).onComplete([&] { ++completions; });
    // Creating the tween writes nothing, not even for a duration of 0; the end value waits for the
    // manager's next pass.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tween.isActive());
    world.frame();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, ReachesItsEndAfterExactlyItsDuration) {
    int completedFrame = 0;
    tweenValue(1, 0.5f).onComplete([&] { completedFrame = world.time().frameCount(); });
    // 0.5 s is 30 frames of 1/60 s. Checking both frame 29 and frame 30 catches rounding in the
    // summed time that would end the tween one frame early or late.
    world.frames(29);
    EXPECT_LT(value, 1);
    world.frame();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completedFrame, 30);
}

struct LoopCase {
    LoopType type;
    float atOneAndAQuarter;  // two loops of 0 -> 1 over 1 s, sampled at 1.25 s
    float atEnd;
};

// At 1.25 s each case is a quarter into its second loop: Restart is at 0.25, Yoyo at 1 - 0.25 and
// Incremental at 1 + 0.25. The last loop counts as a step too, so two steps go with one
// completion.
TEST_F(TweenTest, LoopsRestartYoyoOrAddTheChange) {
    const LoopCase cases[] = {{LoopType::Restart, 0.25f, 1},
                              {LoopType::Yoyo, 0.75f, 0},
                              {LoopType::Incremental, 1.25f, 2}};
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The previous case leaves its end value behind, and a tween starts from what it reads.
        value = 0;
        int steps = 0;
        int completions = 0;
        tweenValue(1, 1)
            .setEase(Ease::Linear)
            .setLoops(2, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completions; });
        seconds(0.5f);
        EXPECT_NEAR(value, 0.5f, 1e-4f);
        seconds(0.75f);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f);
        EXPECT_EQ(steps, 1);
        seconds(0.75f);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunOn) {
    Tween tween = tweenValue(1, 0.25f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    seconds(100.1f);
    EXPECT_TRUE(tween.isActive());
    EXPECT_NEAR(value, 0.4f, 1e-3f);  // 100 s is 400 loops, back at 0; then 0.1 s up
}

TEST_F(TweenTest, RelativeAndFromEnds) {
    value = 2;
    // The end is taken as a change to the start: 2 + 3 = 5.
    tweenValue(3, 1).setRelative();
    seconds(1);
    EXPECT_EQ(value, 5);

    value = 4;
    // The given end becomes the start, and the tween runs back to the 4 it found.
    tweenValue(1, 1).from();
    EXPECT_EQ(value, 1);  // written at once, before any step
    seconds(1);
    EXPECT_EQ(value, 4);

    value = 4;
    // Both together start at 4 + 1 = 5 and return to 4.
    tweenValue(1, 1).setRelative().from();
    EXPECT_EQ(value, 5);
    seconds(1);
    EXPECT_EQ(value, 4);

    // from() writes its start value at once, so a later setRelative comes too late to change it
    // and throws; setRelative has to be called first.
    EXPECT_THROW(tweenValue(1, 1).from().setRelative(), std::logic_error);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIsUnlessAskedToComplete) {
    int completions = 0;
    Tween stopped = tweenValue(1, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    seconds(0.5f);
    stopped.kill();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    seconds(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.isActive());

    Tween completed = tweenValue(3, 1).onComplete([&] { ++completions; });
    seconds(0.2f);
    // Completing jumps to the end value and fires onComplete within this call, with no further
    // frame needed.
    completed.kill(true);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
    completed.kill(true);  // harmless once ended
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    Tween tween = tweenValue(1, 1).setEase(Ease::Linear);
    seconds(0.25f);
    tween.pause();
    // A paused tween still counts as active; only isPlaying tells the two states apart.
    EXPECT_TRUE(tween.isActive());
    EXPECT_FALSE(tween.isPlaying());
    seconds(1);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.play();
    EXPECT_TRUE(tween.isPlaying());
    // The second spent paused does not count: 0.25 s before it and 0.75 s after it make up the
    // full duration.
    seconds(0.75f);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float unscaled = 0;
    tweenValue(1, 1);
    tweens.to([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).setUnscaledTime();
    world.time().setTimeScale(0);
    seconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unscaled, 1);
}

// Notes the component hooks of a frame, so the tweens' places among them show.
class PhaseJournal : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void fixedUpdate() override { journal->push_back("fixedUpdate"); }
    void update() override { journal->push_back("update"); }
    void lateUpdate() override { journal->push_back("lateUpdate"); }
};

TEST_F(TweenTest, EachUpdateTypeRunsInItsPhase) {
    std::vector<std::string> journal;
    world.createObject("Journal").addComponent<PhaseJournal>().journal = &journal;
    world.frame();  // starts the component
    journal.clear();
    // Duration 0 makes each tween complete in its first pass, so its note marks where that pass
    // lies. The inner callback copies the text pointer because it runs after this lambda has
    // returned.
    auto note = [&](const char* text, UpdateType type) {
        tweenValue(1, 0).setUpdateType(type).onComplete(
            [&journal, text] { journal.push_back(text); });
    };
    // Created in a different order from the expected one, so the journal can come out right only
    // through the phases.
    note("late tween", UpdateType::Late);
    note("fixed tween", UpdateType::Fixed);
    note("normal tween", UpdateType::Normal);
    world.frame(0.02f);  // one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"fixedUpdate", "fixed tween", "update",
                                                 "normal tween", "lateUpdate", "late tween"}));
}

TEST_F(TweenTest, FixedTweensAdvanceByTheFixedStep) {
    Tween tween = tweenValue(1, 0.1f).setUpdateType(UpdateType::Fixed).setEase(Ease::Linear);
    // Each frame of 0.02 s holds one fixed step, so four of them cover 0.08 s of the 0.1 s
    // duration.
    world.frames(4, 0.02f);
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    world.frame(0.02f);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    LogCapture log;
    SceneObject& target = world.createObject("Target");
    Tween tween = tweenValue(1, 1).setEase(Ease::Linear).setTarget(target);
    seconds(0.5f);
    world.destroy(target);
    world.frame();  // the object goes at the end of this frame
    // Read after the frame in which the object went, because the tween may still step during that
    // frame.
    float reached = value;
    world.frame();
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(value, reached);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(TweenTest, MissingReferenceInASetterKillsQuietlyInSafeModeAndLoudlyWithout) {
    LogCapture log;
    SceneObject& holder = world.createObject("Holder");
    Ref<Transform> ref(holder.transform());
    auto tweenThroughRef = [&] {
        // The setter holds its own copy of the reference, so it can still be called once the
        // object has gone; using the reference then fails inside the setter.
        return tweens.to([&] { return value; }, [ref](float v) { ref->setLocalPosition(Vec3(v)); },
                         1, 1);
    };
    Tween quiet = tweenThroughRef();
    world.destroyImmediate(holder);
    world.frame();
    EXPECT_FALSE(quiet.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);

    tweens.setSafeMode(false);
    // The object is already gone when this tween is made, so its first write fails. With safe mode
    // off the same failure is logged.
    Tween loud = tweenThroughRef();
    world.frame();
    EXPECT_FALSE(loud.isActive());
    EXPECT_TRUE(log.mentions("A tween was killed: "));
}

TEST_F(TweenTest, AFailingTweenIsKilledAndTheOthersRunOn) {
    LogCapture log;
    Tween failing = tweens.to([] { return 0.0f; },
                              [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    // Made after the failing tween, so a pass that stopped at the exception would leave value at
    // 0.
    Tween healthy = tweenValue(1, 1);
    world.frame();
    EXPECT_FALSE(failing.isActive());
    EXPECT_TRUE(healthy.isActive());
    EXPECT_GT(value, 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "A tween was killed: setter broke"));
}

// Endless loops of duration 0 would never use up a frame's time, so the tween is ended with an
// error instead.
TEST_F(TweenTest, EndlessTweenOfNoDurationIsRefused) {
    LogCapture log;
    Tween tween = tweenValue(1, 0).setLoops(-1);
    world.frame();
    EXPECT_FALSE(tween.isActive());
    EXPECT_TRUE(log.contains(LogLevel::Error, "An endless tween of duration 0 was refused"));
}

TEST_F(TweenTest, BadSecondsFallBackToZeroWithAWarningThatTheLogLevelCanSilence) {
    LogCapture log;
    // With its duration replaced by 0, the tween writes its end value in the very next frame.
    tweenValue(2, -1);
    world.frame();
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "A tween duration of -1 seconds is not valid; using 0"));

    log.clear();
    tweens.setLogLevel(LogLevel::Error);
    // The delay is as invalid as the duration above, but the manager now lets through errors only,
    // so no warning is logged.
    tweenValue(3, 1).setDelay(-0.5f);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
    Tween ended = tweenValue(1, 0);
    world.frame();
    Tween next = tweenValue(2, 1);  // may take the ended tween's place
    EXPECT_FALSE(ended.isActive());
    // Calls on an ended tween's handle must do nothing, even if its storage now belongs to next.
    // Had they reached next, it would be killed, or still be waiting out a 3 s delay at the check
    // below.
    ended.setEase(Ease::InBack).setDelay(3).kill();
    EXPECT_TRUE(next.isActive());
    seconds(1);
    EXPECT_EQ(value, 2);

    Tween empty;
    EXPECT_FALSE(empty.isActive());
    empty.kill(true);

    Tween outlived;
    {
        testing::TestWorld other;
        // The manager goes away with its world at the end of this block. The handle left behind
        // must then report an ended tween and ignore kill without reaching into the manager.
        outlived = other.service<TweenManager>().to([] { return 0.0f; }, [](float) {}, 1, 1);
        EXPECT_TRUE(outlived.isActive());
    }
    EXPECT_FALSE(outlived.isActive());
    outlived.kill();
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensMidPass) {
    float other = 0;
    Tween victim = tweens.to([&] { return other; }, [&](float v) { other = v; }, 1, 10);
    std::vector<Tween> made;
    // onUpdate runs on every step, so kill is also called on a victim that has already ended. The
    // completion callback then adds 600 tweens while the manager is still in its pass, so growing
    // the storage must not disturb the tween whose callback is running.
    tweenValue(1, 0.1f).onUpdate([&] { victim.kill(); }).onComplete([&] {
        for (int i = 0; i < 600; ++i) {  // enough to need fresh storage
            made.push_back(tweenValue(2, 0.5f));
        }
    });
    seconds(0.1f);
    EXPECT_FALSE(victim.isActive());
    EXPECT_EQ(value, 1);  // the new tweens start with the next pass
    seconds(0.5f);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, HandlesFollowTheirTweensWhenStorageClosesUp) {
    // Sized once and not resized afterwards, since the lambdas below keep references to its
    // elements.
    std::vector<float> values(300, 0);
    std::vector<Tween> handles;
    for (float& v : values) {
        handles.push_back(
            tweens.to([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).setEase(Ease::Linear));
    }
    seconds(0.5f);
    // Ends every second tween, leaving gaps all through the storage instead of one block at its
    // end.
    for (size_t i = 0; i < handles.size(); i += 2) {
        handles[i].kill();
    }
    world.frame();  // the killed ones make room
    // By now 31 frames have run, so tweens 1 and 299 stop at 0.5 + 1/60. Those values, and tween 3
    // going on to 1, show that each old handle still reached its own tween after the others had
    // moved.
    handles[1].kill();
    handles[299].pause();
    seconds(0.5f);
    EXPECT_NEAR(values[0], 0.5f, 1e-4f);
    EXPECT_NEAR(values[1], 0.5f + 1.0f / 60, 1e-4f);
    EXPECT_EQ(values[3], 1);
    EXPECT_NEAR(values[299], 0.5f + 1.0f / 60, 1e-4f);
    EXPECT_TRUE(handles[299].isActive());
    EXPECT_FALSE(handles[297].isActive());
    // Only the paused tween 299 is left; the rest were killed or have finished.
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenTest, EveryValueKindBlendsHalfway) {
    int count = 0;
    Vec2 flat{0};
    Vec3 point{0};
    Color colour = Color::black();
    Quat turn = math::kIdentity;
    tweens.to([&] { return count; }, [&](int v) { count = v; }, 51, 1).setEase(Ease::Linear);
    tweens.to([&] { return flat; }, [&](Vec2 v) { flat = v; }, Vec2(2, 4), 1).setEase(Ease::Linear);
    tweens.to([&] { return point; }, [&](Vec3 v) { point = v; }, Vec3(2, 4, 6), 1)
        .setEase(Ease::Linear);
    tweens.to([&] { return colour; }, [&](Color v) { colour = v; }, Color::white(), 1)
        .setEase(Ease::Linear);
    tweens.to([&] { return turn; }, [&](Quat v) { turn = v; }, math::angleAxis(90, math::kUp), 1)
        .setEase(Ease::Linear);
    seconds(0.5f);
    EXPECT_EQ(count, 26);  // 25.5 rounds away from zero
    EXPECT_NEAR(flat.y, 2, 1e-4f);
    EXPECT_NEAR(point.z, 3, 1e-4f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
    // Half of a 90 degree turn is 45 degrees about the same axis, checked by angle, not by
    // component.
    EXPECT_NEAR(math::angle(turn, math::angleAxis(45, math::kUp)), 0, 0.05f);
    seconds(0.5f);
    // The end values are compared exactly, since a finished tween must land on the value it was
    // given.
    EXPECT_EQ(count, 51);
    EXPECT_EQ(colour, Color::white());
}

}  // namespace
}  // namespace engine
