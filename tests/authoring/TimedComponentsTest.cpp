// The timed components: delays, durations, frame waits, periodic toggles, scripted sequences.

#include "authoring/timed/DelayedDisable.h"
#include "authoring/timed/DelayedEnable.h"
#include "authoring/timed/DelayedEnableGameObject.h"
#include "authoring/timed/EnableForDuration.h"
#include "authoring/timed/EnableOnFrameUpdate.h"
#include "authoring/timed/SequenceToggle.h"
#include "authoring/timed/ToggleBooleanAtRate.h"
#include "authoring/timed/ToggleComponentAtRandomRate.h"
#include "tests/authoring/AuthoringFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Steps the game world by hand and checks on which frame a delayed, timed or repeating component
// makes its switch, as seen in the switched object's state, the journal or the log. Components are
// often made on an inactive object, so that their fields can be filled before setActive(true)
// enables them and their wait begins. Many tests step eighths of a second, which add up exactly in
// binary, so a switch can be expected on an exact frame. The derived fixtures add a table of frame
// waits and helpers that start a sequence and time its journal lines.
class TimedComponentsTest : public AuthoringFixture {};

// The delay keeps its default, and the checks rely on that being 0.5 s: enabled at 0 s and again
// at 0.25 s, the component switches at 0.5 s and at 0.75 s.
TEST_F(TimedComponentsTest, EachEnablingOfADelayedEnableSwitchesAfterItsOwnDelay) {
    Switchable& lamp = switchable("Lamp", false);
    auto& delayed = inactive<DelayedEnable>("Delayed");
    delayed.component = &lamp;
    delayed.sceneObject().setActive(true);  // at 0 s
    world.frame(0.25f);
    delayed.setEnabled(false);  // does not cancel the first switch
    delayed.setEnabled(true);   // at 0.25 s
    world.frame(0.25f);
    EXPECT_THAT(journal, ElementsAre("Lamp on"));
    // Switched off by hand so that the second switch has something to change; without this the
    // lamp would still be on from the first.
    lamp.setEnabled(false);
    world.frame(0.25f);
    EXPECT_TRUE(lamp.enabled()) << "the second enabling's switch at 0.75 s";
}

TEST_F(TimedComponentsTest, DelayedDisableCanDisableItselfAndDiesWithItsObject) {
    Switchable& lamp = switchable("Lamp");
    Switchable& fan = switchable("Fan");
    auto& delayed = inactive<DelayedDisable>("Delayed");
    delayed.component = &lamp;
    delayed.additionalComponents = {&fan};
    delayed.disableThisWhenFinished = true;
    delayed.sceneObject().setActive(true);
    // Four frames of 1/8 s reach the default delay of 0.5 s exactly.
    world.frames(4, kEighth);
    EXPECT_THAT(journal, ElementsAre("Lamp off", "Fan off"));
    EXPECT_FALSE(delayed.enabled());

    journal.clear();
    delayed.setEnabled(true);
    delayed.sceneObject().setActive(false);  // deactivation cancels the pending switch
    delayed.sceneObject().setActive(true);   // ... and the new enabling starts another
    // Only 0.375 s of the new wait pass before the object is deactivated again, so neither wait
    // started here reaches its end. The four frames after that would cover a full delay if one had
    // survived.
    world.frames(3, kEighth);
    delayed.sceneObject().setActive(false);
    world.frames(4, kEighth);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TimedComponentsTest, DelayedEnableGameObjectActivatesItsObject) {
    engine::SceneObject& door = object("Door");
    door.setActive(false);
    auto& delayed = inactive<DelayedEnableGameObject>("Delayed");
    delayed.gameObject = &door;
    delayed.delay = 0.25f;
    delayed.sceneObject().setActive(true);
    world.frame(kEighth);
    EXPECT_FALSE(door.activeSelf());
    world.frame(kEighth);
    EXPECT_TRUE(door.activeSelf());
    // Having activated its object, the component itself stays enabled.
    EXPECT_TRUE(delayed.enabled());
}

TEST_F(TimedComponentsTest, EnableForDurationDeactivatesItsObjectEachTimeTheDurationEnds) {
    auto& timed = inactive<EnableForDuration>("Timed");
    timed.duration = 0.25f;
    // Moves the clock off zero first, so that enableStartTime is seen to hold the time of the
    // enabling rather than a default 0.
    world.frame(kEighth);
    timed.sceneObject().setActive(true);  // at 0.125 s of game time
    EXPECT_TRUE(timed.isEnabled);
    EXPECT_FLOAT_EQ(timed.enableStartTime, 0.125f);
    world.frame(kEighth);
    EXPECT_TRUE(timed.sceneObject().activeSelf());
    // The clock reaches 0.375 s here, which is the start at 0.125 s plus the duration of 0.25 s.
    world.frame(kEighth);
    EXPECT_FALSE(timed.sceneObject().activeSelf()) << "0.25 s have passed";
    EXPECT_FALSE(timed.isEnabled);

    timed.sceneObject().setActive(true);  // counts again from now
    world.frame(kEighth);
    EXPECT_TRUE(timed.sceneObject().activeSelf());
    world.frame(kEighth);
    EXPECT_FALSE(timed.sceneObject().activeSelf());
}

// One row of the frame-wait table: how the component waits, and in which frame the lamp must come
// on.
struct FrameWaitCase {
    const char* name;
    FrameUpdateType type;
    // Has no effect on LateInFrame: that row asks for 5 and still expects the switch in the same
    // frame.
    int frameCountToWait;
    /// Frames stepped after the one in whose update the component was enabled.
    int framesLater;
};

class FrameWaitTest : public TimedComponentsTest,
                      public ::testing::WithParamInterface<FrameWaitCase> {};

TEST_P(FrameWaitTest, EnablesTheComponentAfterItsWaits) {
    const FrameWaitCase& c = GetParam();
    Switchable& lamp = switchable("Lamp", false);
    // Started and idle: its first routine, begun when it was added, enabled nothing.
    auto& waiter = object("Waiter").addComponent<EnableOnFrameUpdate>();
    waiter.updateType = c.type;
    waiter.frameCountToWait = c.frameCountToWait;
    // Lets the routine begun by adding the component run out while its component field is still
    // empty. The lamp is assigned only afterwards, so it can be switched only by the routine that
    // the enabling below starts.
    world.frames(3, world.time().fixedDeltaTime());
    waiter.setEnabled(false);
    waiter.component = &lamp;

    // Enables the waiter from inside a frame's update, not between two frames, so the late update
    // and the end of that same frame are still to come. The rows that expect 0 later frames depend
    // on this.
    inNextUpdate([&waiter] { waiter.setEnabled(true); });
    float step = world.time().fixedDeltaTime();  // one physics step per frame
    world.frame(step);
    // Checks that the lamp is still off before each further frame, so a switch that comes too
    // early fails as well as one that comes too late.
    for (int later = 0; later < c.framesLater; ++later) {
        EXPECT_FALSE(lamp.enabled()) << later << " frames later";
        world.frame(step);
    }
    EXPECT_TRUE(lamp.enabled());
    EXPECT_FALSE(waiter.updateOnLateUpdate);
}

// With EndOFrame, a count of 1 is met at the end of the enabling frame and a count of 2 one frame
// later. The physics row needs one more frame because the enabling frame's step is already over
// when update runs. Each name becomes part of a test name, so it must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Waits, FrameWaitTest,
    ::testing::Values(FrameWaitCase{"EachFrameTwice", FrameUpdateType::EachFrame, 2, 2},
                      FrameWaitCase{"LateInTheSameFrame", FrameUpdateType::LateInFrame, 5, 0},
                      FrameWaitCase{"AtTheEndOfTheSameFrame", FrameUpdateType::EndOFrame, 1, 0},
                      FrameWaitCase{"TwoFrameEnds", FrameUpdateType::EndOFrame, 2, 1},
                      FrameWaitCase{"NextPhysicsStep", FrameUpdateType::EachPhysicsStep, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With a count of 0 the lamp is switched inside setActive itself, so no frame is stepped before
// the check.
TEST_F(TimedComponentsTest, EnableOnFrameUpdateWithoutFramesEnablesInTheEnablingCall) {
    Switchable& lamp = switchable("Lamp", false);
    auto& waiter = inactive<EnableOnFrameUpdate>("Waiter");
    waiter.component = &lamp;
    waiter.frameCountToWait = 0;
    waiter.sceneObject().setActive(true);
    EXPECT_TRUE(lamp.enabled());
}

TEST_F(TimedComponentsTest, ToggleBooleanAtRateTogglesFirstInItsFirstFrameThenAtItsRate) {
    auto& toggler = object("Toggler").addComponent<ToggleBooleanAtRate>();
    toggler.durationForEachToggle = 0.5f;
    // The multiplier stretches the interval: 0.5 s times 2 is 1 s, or 8 frames, which gives
    // toggles in frames 1, 9 and 17.
    toggler.toggleRateMultiplier = 2;
    std::vector<std::pair<int, bool>> sent;
    toggler.listeners.addListener(
        [&](bool value) { sent.emplace_back(world.time().frameCount(), value); });
    world.frames(17, kEighth);
    EXPECT_THAT(sent, ElementsAre(std::pair(1, true), std::pair(9, false), std::pair(17, true)));

    sent.clear();
    // The wait begun in frame 17 keeps its old length and ends in frame 25; the next one lasts 0.5
    // s, or 4 frames, and ends in frame 29.
    toggler.setToggleRateMultiplier(1);  // from the next toggle on
    world.frames(12, kEighth);
    EXPECT_THAT(sent, ElementsAre(std::pair(25, false), std::pair(29, true)));
}

TEST_F(TimedComponentsTest, ToggleComponentAtRandomRateTogglesWhileEnabledOnly) {
    Switchable& lamp = switchable("Lamp", false);
    auto& toggler = inactive<ToggleComponentAtRandomRate>("Toggler");
    toggler.component = &lamp;
    // Equal bounds leave nothing to chance: the lamp goes on at 0.25 s and off at 0.5 s.
    toggler.randomMinRangeDelay = 0.25f;
    toggler.randomMaxRangeDelay = 0.25f;
    toggler.sceneObject().setActive(true);
    world.frames(4, kEighth);
    EXPECT_THAT(journal, ElementsAre("Lamp on", "Lamp off"));

    toggler.setEnabled(false);
    // Long enough for two more toggles if disabling had not stopped them.
    world.frames(4, kEighth);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TimedComponentsTest, ToggleComponentAtRandomRateWaitsWithinItsRange) {
    Switchable& lamp = switchable("Lamp", false);
    auto& toggler = inactive<ToggleComponentAtRandomRate>("Toggler");
    toggler.component = &lamp;
    toggler.randomMinRangeDelay = 0.5f;
    toggler.randomMaxRangeDelay = 1.0f;
    toggler.sceneObject().setActive(true);
    std::vector<int> toggleFrames;
    for (int frame = 1; frame <= 240; ++frame) {
        bool before = lamp.enabled();
        world.frame(kFrame);
        // Comparing the state around each frame would miss two toggles in one frame, but the
        // minimum delay of 0.5 s rules that out.
        if (lamp.enabled() != before) {
            toggleFrames.push_back(frame);
        }
    }
    ASSERT_GE(toggleFrames.size(), 4u);
    // Frame 0 stands for the enabling, so the wait before the first toggle is held to the same
    // range.
    int previous = 0;
    for (int frame : toggleFrames) {
        EXPECT_GE(frame - previous, 30) << "at least 0.5 s apart";
        // A wait can end only on a frame, so the longest one may run one frame past the 60 that
        // make up 1 s.
        EXPECT_LE(frame - previous, 61) << "at most 1 s apart";
        previous = frame;
    }
}

// Starts sequences and reports their switches as pairs of journal line and time. Call
// startSequence before playFor, since it sets the time from which playFor counts.
class SequenceToggleTest : public TimedComponentsTest {
protected:
    /// A SequenceToggle, started (which makes its sequence) in the next frame.
    SequenceToggle& startSequence(std::vector<engine::Ref<engine::Component>> components,
                                  std::vector<int> states, std::vector<float> delays,
                                  bool loop = false) {
        auto& made = inactive<SequenceToggle>("Sequence");
        made.components = std::move(components);
        made.enabledState = std::move(states);
        made.delays = std::move(delays);
        made.loop = loop;
        made.sceneObject().setActive(true);
        // Taken before the starting frame, so that this frame's 1/8 s counts towards the first
        // delay.
        began_ = world.time().time();
        world.frame(kEighth);  // its first step takes this whole frame
        return made;
    }
    /// The journal lines written while playing on for `seconds`, each with the seconds since
    /// the sequence started.
    std::vector<std::pair<std::string, float>> playFor(float seconds) {
        std::vector<std::pair<std::string, float>> seen;
        // Skips lines already in the journal, including those written during the starting frame.
        size_t read = journal.size();
        // Plays 40 frames for 5 s. As startSequence has already played one, the last frame ends
        // 1/8 s beyond `seconds` on the sequence's clock.
        for (int frame = 0; frame * kEighth < seconds; ++frame) {
            world.frame(kEighth);
            for (; read < journal.size(); ++read) {
                seen.emplace_back(journal[read], static_cast<float>(world.time().time() - began_));
            }
        }
        return seen;
    }

private:
    double began_ = 0;
};

TEST_F(SequenceToggleTest, SwitchesEachComponentAfterTheDelaysBeforeIt) {
    Switchable& lamp = switchable("Lamp", false);
    Switchable& fan = switchable("Fan");
    journal.clear();
    // Each delay counts from the switch before it: the lamp at 1 s, the fan at 1 + 2 = 3 s.
    startSequence({&lamp, &fan}, {1, 0}, {1, 2});
    EXPECT_THAT(playFor(5), ElementsAre(std::pair("Lamp on", 1.0f), std::pair("Fan off", 3.0f)));
}

TEST_F(SequenceToggleTest, ALoopRepeatsThePatternAndOutlivesDisabling) {
    Switchable& lamp = switchable("Lamp");
    journal.clear();
    // One pass lasts 1 + 2 = 3 s, so the second repeats the switches of 1 s and 3 s at 4 s and 6
    // s. The same component may stand in the list more than once.
    SequenceToggle& toggle = startSequence({&lamp, &lamp}, {0, 1}, {1, 2}, true);
    toggle.setEnabled(false);
    EXPECT_THAT(playFor(7), ElementsAre(std::pair("Lamp off", 1.0f), std::pair("Lamp on", 3.0f),
                                        std::pair("Lamp off", 4.0f), std::pair("Lamp on", 6.0f),
                                        std::pair("Lamp off", 7.0f)));
}

TEST_F(SequenceToggleTest, ListsOfDifferentLengthsPlayTheSwitchesTheyShare) {
    Switchable& lamp = switchable("Lamp", false);
    Switchable& fan = switchable("Fan", false);
    journal.clear();
    // The shortest list, with one state, sets the length, so the fan is never switched. The
    // warning is logged before startSequence returns.
    startSequence({&lamp, &fan}, {1}, {1, 1});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "SequenceToggle on 'Sequence' has 2 components, 1 enabled states and "
                             "2 delays; playing the first 1"));
    EXPECT_THAT(playFor(3), ElementsAre(std::pair("Lamp on", 1.0f)));
}

TEST_F(SequenceToggleTest, AnEndlessSequenceStopsWithItsObject) {
    Switchable& lamp = switchable("Lamp");
    SequenceToggle& toggle = startSequence({&lamp}, {0}, {1}, true);
    world.destroy(toggle.sceneObject());
    // Puts the lamp in the state that the sequence would change, so a surviving loop would show in
    // the journal after 1 s.
    lamp.setEnabled(true);
    journal.clear();
    EXPECT_THAT(playFor(3), IsEmpty());
}

}  // namespace
}  // namespace posegame::testing
