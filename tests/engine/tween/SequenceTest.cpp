/*
 * Plays sequences of tweens and callbacks frame by frame in a test world and checks where the
 * values stand at chosen times. The tweens write through references to floats held by the fixture
 * or the test, and the tests read those floats after stepping the world. A sequence is laid out by
 * chained calls before its first frame; from then on the manager steps it and it drives its
 * children. The expected numbers follow from linear easing and 60 frames a second, so positions on
 * the timeline can be worked out by hand.
 */
#include "engine/tween/TweenManager.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of `target` (one of the fixture's values) to `end`.
    Tween linear(float& target, float end, float duration) {
        // Both lambdas keep a reference to target, so the float must outlive every frame in which
        // the tween may still run.
        return tweens
            .to([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, since the cast alone would
    // drop a frame whenever the product fell just below an integer.
    void seconds(float s) { world.frames(int(s * 60 + 0.5f)); }
    int frame() const { return world.time().frameCount(); }

    testing::TestWorld world;
    TweenManager& tweens = world.service<TweenManager>();
    float a = 0;
    float b = 0;
};

TEST_F(SequenceTest, CallbacksFireInOrderAtTheirFramesAndAgainEachLoop) {
    std::vector<std::pair<std::string, int>> calls;
    tweens.sequence()
        .appendInterval(1)
        .appendCallback([&] { calls.emplace_back("first", frame()); })
        .appendInterval(2)
        .appendCallback([&] { calls.emplace_back("second", frame()); })
        .setLoops(-1);
    seconds(6);
    using Calls = std::vector<std::pair<std::string, int>>;
    // One loop lasts 3 s, with callbacks at 1 s and 3 s. At 60 frames a second that is frames 60
    // and 180, then 240 and 360. The second callback sits exactly on the end of the loop and must
    // fire before the next one begins.
    EXPECT_EQ(calls, (Calls{{"first", 60}, {"second", 180}, {"first", 240}, {"second", 360}}));
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayTheTimelineOut) {
    float c = 0;
    int completedFrame = 0;
    // The timeline comes out as a from 0 to 0.5 s, a pause to 1.5 s, then a and the joined b
    // together until 2 s. The insert is placed by absolute time, so c runs from 0.25 to 0.5 s and
    // does not move the rest.
    tweens.sequence()
        .append(linear(a, 1, 0.5f))
        .appendInterval(1)
        .append(linear(a, 3, 0.5f))  // starts where the first one left the value
        .join(linear(b, 1, 0.5f))
        .insert(0.25f, linear(c, 1, 0.25f))
        .onComplete([&] { completedFrame = frame(); });
    seconds(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(c, 0, 1e-4f);
    seconds(0.25f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
    seconds(1.25f);
    // At 1.75 s the second tween is half done: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(a, 2, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    seconds(0.25f);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(completedFrame, 120);
}

TEST_F(SequenceTest, PrependedIntervalDelaysEverything) {
    // Prepending shifts what is already there, so the tween runs from 0.5 to 1.5 s although it was
    // appended first.
    tweens.sequence().append(linear(a, 1, 1)).prependInterval(0.5f);
    seconds(0.5f);
    EXPECT_NEAR(a, 0, 1e-4f);
    seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, EasingOfTheSequenceWarpsItsWholeTimeAndTheLastSettingHolds) {
    tweens.sequence()
        .append(linear(a, 1, 0.5f))
        .append(linear(b, 1, 0.5f))
        .setEase(Ease::OutSine)
        .setEase(Ease::InQuad);
    seconds(0.5f);  // InQuad(0.5) = 0.25 of the sequence: half of the first tween
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 0);
    seconds(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, ATweenAddedIsTakenOverByTheSequence) {
    Tween fresh = linear(a, 1, 1).setDelay(0.5f);
    Sequence sequence = tweens.sequence().appendInterval(0.5f).append(fresh);
    // The interval takes 0.5 s and the tween's delay another 0.5 s, so at 1.5 s the tween is half
    // way through its 1 s.
    seconds(1.5f);  // its own delay counts inside the sequence; no double stepping
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    fresh.pause();  // the sequence drives it, not its own play state
    seconds(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(fresh.isActive());
    EXPECT_FALSE(sequence.isActive());

    Tween running = linear(b, 1, 1);
    seconds(0.5f);
    tweens.sequence().append(running);
    seconds(0.25f);  // replayed from the start value it had read
    EXPECT_NEAR(b, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, RestartAndYoyoLoopsReplayTheChildren) {
    int completions = 0;
    Sequence restart =
        tweens.sequence().append(linear(a, 1, 1).onComplete([&] { ++completions; })).setLoops(2);
    Sequence yoyo = tweens.sequence().append(linear(b, 1, 1)).setLoops(2, LoopType::Yoyo);
    seconds(1.25f);
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.75f, 1e-4f);
    seconds(0.75f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // The child's own onComplete fires once for each loop of the sequence, not once for the whole
    // run.
    EXPECT_EQ(completions, 2);
    EXPECT_THROW(tweens.sequence().setLoops(2, LoopType::Incremental), std::invalid_argument);
}

TEST_F(SequenceTest, LoopsOverChainedTweensRewindThemLatestFirst) {
    // Two tweens of the same value after a pause: going back must leave the first one's
    // values, not the second one's start.
    Sequence restart = tweens.sequence()
                           .appendInterval(0.5f)
                           .append(linear(a, 1, 0.5f))
                           .append(linear(a, 2, 0.5f))
                           .setLoops(2);
    Sequence yoyo = tweens.sequence()
                        .append(linear(b, 1, 0.5f))
                        .append(linear(b, 2, 0.5f))
                        .setLoops(2, LoopType::Yoyo);
    // Frame 91 is 1.517 s, so the yoyo sequence is back at 0.483 s of its 1 s length. There the
    // first tween stands at 0.967, which is 1 - 1/30.
    world.frames(91);  // just back inside the first tween on the way back
    EXPECT_NEAR(b, 1 - 1.0f / 30, 1e-3f);
    world.frames(14);  // 1.75 s
    EXPECT_EQ(a, 0);   // in the pause of the second loop
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    seconds(0.25f);
    EXPECT_EQ(b, 0);
}

TEST_F(SequenceTest, ZeroDurationStepLandsOnTheFirstStepOfEveryLoop) {
    std::vector<int> landed;
    tweens.sequence()
        .append(linear(a, 1, 0).onComplete([&] { landed.push_back(frame()); }))
        .append(linear(a, 0, 0.5f))
        .setLoops(2);
    world.frame();
    seconds(1);
    // A loop lasts 0.5 s, or 30 frames. The zero-length step completes in frame 1, and again in
    // frame 30, where the first loop ends and the second starts within the same step.
    EXPECT_EQ(landed, (std::vector<int>{1, 30}));
}

// Repeating something of length 0 for ever would use up no time, so it is refused without a single
// callback. Without loops the same sequence is valid and fires its callback once.
TEST_F(SequenceTest, EndlessSequenceOfNoLengthIsRefused) {
    LogCapture log;
    int calls = 0;
    Sequence spinning = tweens.sequence().appendCallback([&] { ++calls; }).setLoops(-1);
    world.frame();
    EXPECT_FALSE(spinning.isActive());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "An endless sequence of length 0 was refused"));

    Sequence once = tweens.sequence().appendCallback([&] { ++calls; });
    world.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(once.isActive());
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweens) {
    Tween first = linear(a, 1, 1);
    Tween second = linear(b, 1, 1);
    int completions = 0;
    Sequence stopped = tweens.sequence().append(first).append(second);
    seconds(0.5f);
    stopped.kill();
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(second.isActive());
    seconds(1);
    EXPECT_NEAR(a, 0.5f, 1e-4f);

    // Killed with completion before any frame has run, the sequence still plays its whole
    // timeline: both tweens reach their ends, and the callback and onComplete make the two
    // completions.
    tweens.sequence()
        .append(linear(a, 3, 1))
        .appendCallback([&] { ++completions; })
        .append(linear(b, 3, 1))
        .onComplete([&] { ++completions; })
        .kill(true);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    // The inner sequence takes a up and back down in 1 s. Inside the parent it covers 0.5 to 1.5
    // s, so a is at 0.5 both at 0.75 s and at 1.25 s, and b starts at 1.5 s.
    Sequence inner = tweens.sequence().append(linear(a, 1, 0.5f)).append(linear(a, 0, 0.5f));
    tweens.sequence().appendInterval(0.5f).append(inner).append(linear(b, 1, 0.5f));
    seconds(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);  // on its way back
    seconds(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, ALostChildIsDroppedQuietlyAndTheRestPlays) {
    LogCapture log;
    SceneObject& target = world.createObject("Target");
    tweens.sequence().append(linear(a, 1, 0.5f).setTarget(target)).append(linear(b, 1, 0.5f));
    // The target goes before the first frame, so its tween never writes a.
    world.destroyImmediate(target);
    seconds(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(SequenceTest, BuildingMistakesThrowAndEndedTweensAreLeftOut) {
    LogCapture log;
    Tween shared = linear(a, 1, 1);
    Sequence owner = tweens.sequence().append(shared);
    EXPECT_THROW(tweens.sequence().append(shared), std::logic_error);
    EXPECT_THROW(owner.append(owner), std::logic_error);

    Sequence outer = tweens.sequence().append(tweens.sequence().append(linear(b, 1, 1)));
    owner.append(outer);
    // owner already holds outer, so this would make each contain the other.
    EXPECT_THROW(outer.append(owner), std::logic_error);

    // An empty handle is skipped with a warning, not an exception. The interval gives the sequence
    // some length, so after one frame it has started but not finished.
    Sequence leftOut = tweens.sequence().append(Tween{}).appendInterval(0.25f);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "A tween that had already ended was not added to a sequence"));
    world.frame();
    EXPECT_THROW(leftOut.append(linear(b, 1, 1)), std::logic_error);  // it has started

    testing::TestWorld other;
    Tween foreign = other.service<TweenManager>().to([] { return 0.0f; }, [](float) {}, 1, 1);
    // std::invalid_argument derives from std::logic_error, so this expectation is narrower than
    // the ones above: a plain logic_error would not satisfy it.
    EXPECT_THROW(tweens.sequence().append(foreign), std::invalid_argument);
}

// An endless child would leave the sequence without an end, so it counts as one loop and the
// sequence completes after 0.5 s.
TEST_F(SequenceTest, EndlessTweenInsideASequencePlaysOneLoop) {
    LogCapture log;
    int completions = 0;
    tweens.sequence().append(linear(a, 1, 0.5f).setLoops(-1)).onComplete([&] { ++completions; });
    seconds(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "A tween with endless loops was added to a sequence; it plays one loop there"));
}

}  // namespace
}  // namespace engine
