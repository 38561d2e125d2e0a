/*
 * Drives Input one frame at a time and checks the touches, mouse, keys and axes it reports. Events
 * reach it either from an InputScript played by ScriptedInput or directly through queue, and show
 * up once a frame has run. Times in these scripts are frame numbers, and the first world.frame()
 * after play is frame 1. Many checks therefore depend on exactly how many frames have run before
 * them.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using testing::TestWorld;

class InputTest : public ::testing::Test {
protected:
    // Declared before the two references below, which are initialised from it in declaration
    // order.
    TestWorld world;
    Input& input = world.service<Input>();
    ScriptedInput& scripted = world.service<ScriptedInput>();

    void play(InputScript script) { scripted.play(std::move(script)); }
    static InputEvent touch(InputEventKind kind, int finger, Vec2 at) {
        return InputEvent::touch(kind, finger, at);
    }
    static InputEvent keyEvent(InputEventKind kind, KeyCode key) {
        return InputEvent::keyEvent(kind, key);
    }
};

TEST_F(InputTest, FingerThatStaysPutIsStationaryAndTouchesLeaveAfterTheirLift) {
    InputScript script;
    script.add(1, touch(InputEventKind::TouchDown, 3, {50, 60}))
        .add(3, touch(InputEventKind::TouchMove, 3, {55, 60}))
        .add(4, touch(InputEventKind::TouchCancel, 3, {58, 61}));
    play(script);

    world.frame();
    // Frame 2 has no event for the finger, so it turns Stationary with no movement.
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(0));
    world.frames(2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.touch(0).position, Vec2(58, 61));
    // Movement is counted from the frame before: (58, 61) minus (55, 60). A cancel can thus carry
    // a last movement of its own.
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(3, 1));
    world.frame();
    // The cancelled touch was reported for one frame and is gone in the next, so index 0 is now
    // out of range.
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_THROW(input.touch(0), std::out_of_range);
}

TEST_F(InputTest, LandingAndLiftingInOneFrameAreSpreadOverTwoFrames) {
    // Both events arrive before one frame; neither the landing nor the lift may be lost.
    input.queue(touch(InputEventKind::TouchDown, 0, {10, 10}));
    // The finger changes phase once per frame, so the lift waits for the second frame and the next
    // landing for the third.
    input.queue(touch(InputEventKind::TouchUp, 0, {12, 10}));
    input.queue(touch(InputEventKind::TouchDown, 0, {40, 40}));
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, Vec2(10, 10));
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).position, Vec2(12, 10));
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, Vec2(40, 40));
    // The second landing is a little over 40 units from the first tap, which still counts as the
    // same place.
    EXPECT_EQ(input.touch(0).tapCount, 2);  // a quick second tap in the same place
}

TEST_F(InputTest, FingerZeroDrivesTheMouseWhenTouchesSimulateIt) {
    InputScript script;
    // Finger 1 lands and moves alongside finger 0, with positions far away, so any influence on
    // the mouse would show below.
    script.add(1, touch(InputEventKind::TouchDown, 0, {100, 100}))
        .add(1, touch(InputEventKind::TouchDown, 1, {500, 500}))
        .add(2, touch(InputEventKind::TouchMove, 0, {130, 90}))
        .add(2, touch(InputEventKind::TouchMove, 1, {900, 900}))
        .add(3, touch(InputEventKind::TouchUp, 0, {130, 90}));
    play(script);

    world.frame();
    EXPECT_TRUE(input.mouseButtonDown(0));
    EXPECT_TRUE(input.mouseButton(0));
    EXPECT_EQ(input.mousePosition(), Vec2(100, 100));
    world.frame();
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_TRUE(input.mouseButton(0));
    EXPECT_EQ(input.mousePosition(), Vec2(130, 90));
    // The finger moved by (30, -10) and the axes give 3 and -1, a tenth of the movement.
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -1.0f);
    world.frame();
    EXPECT_TRUE(input.mouseButtonUp(0));
    // In the frame of the lift the button reports up and is already no longer held.
    EXPECT_FALSE(input.mouseButton(0));
    // Finger 1 is still down here, yet it does not act as a second mouse button.
    EXPECT_FALSE(input.mouseButton(1));
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenSimulationIsOff) {
    input.setSimulateMouseWithTouches(false);
    InputScript script;
    script.tap(0, {100, 100}, 1);
    play(script);
    world.frame();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(input.mouseButton(0));
    EXPECT_FALSE(input.mouseButtonDown(0));
    // The tap at (100, 100) leaves the mouse position where it started.
    EXPECT_EQ(input.mousePosition(), Vec2(0));
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    input.setMultiTouchEnabled(false);
    InputScript script;
    script.add(1, touch(InputEventKind::TouchDown, 0, {10, 10}))
        .add(2, touch(InputEventKind::TouchDown, 1, {200, 200}))
        .add(3, touch(InputEventKind::TouchUp, 0, {10, 10}))
        .add(4, touch(InputEventKind::TouchMove, 1, {220, 200}))
        .add(5, touch(InputEventKind::TouchUp, 1, {220, 200}));
    play(script);

    // Both fingers are down after frame 2, but the list holds the first alone.
    world.frames(2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    // Finger 1 landed while finger 0 was reported: it stays unreported until it lifts.
    world.frame();
    // Finger 1 moves in this frame and is the sole finger still down, but that does not promote it
    // to the reported touch.
    EXPECT_EQ(input.touchCount(), 0);
    world.frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MultiTouchOffReportsAFingerLandingAsTheFirstLiftsInTheNextFrame) {
    input.setMultiTouchEnabled(false);
    InputScript script;
    // Finger 1 lands in the very frame in which finger 0 lifts, not while finger 0 is held as in
    // the test above, and so it is kept.
    script.add(1, touch(InputEventKind::TouchDown, 0, {10, 10}))
        .add(2, touch(InputEventKind::TouchUp, 0, {10, 10}))
        .add(2, touch(InputEventKind::TouchDown, 1, {300, 300}));
    play(script);
    world.frames(2);
    // Finger 0 still fills the one place in frame 2 while its lift is reported; finger 1 begins in
    // frame 3.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, MultiTouchOnReportsEveryFingerInLandingOrder) {
    InputScript script;
    script.add(1, touch(InputEventKind::TouchDown, 4, {10, 10}))
        .add(2, touch(InputEventKind::TouchDown, 2, {200, 200}));
    play(script);
    world.frames(2);
    ASSERT_EQ(input.touchCount(), 2);
    // The order is that of landing and not of finger ids: 4 comes before 2.
    EXPECT_EQ(input.touch(0).fingerId, 4);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(1).fingerId, 2);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, KeysAreHeldAndReportDownAndUpForOneFrame) {
    InputScript script;
    script.add(1, keyEvent(InputEventKind::KeyDown, KeyCode::K))
        .add(3, keyEvent(InputEventKind::KeyUp, KeyCode::K));
    play(script);

    world.frame();
    // Keys can be asked for by name or by KeyCode; "k" and KeyCode::K are the same key.
    EXPECT_TRUE(input.keyDown("k"));
    EXPECT_TRUE(input.key(KeyCode::K));
    world.frame();
    EXPECT_FALSE(input.keyDown("k"));
    EXPECT_TRUE(input.key("k"));
    world.frame();
    EXPECT_TRUE(input.keyUp(KeyCode::K));
    EXPECT_FALSE(input.key("k"));
    // An unknown key name throws instead of reading as a key that is not pressed.
    EXPECT_THROW(input.key("kay"), std::invalid_argument);
}

TEST_F(InputTest, AxesFollowKeysMouseAndWheel) {
    InputScript script;
    script.add(1, keyEvent(InputEventKind::KeyDown, KeyCode::A))
        .add(1, keyEvent(InputEventKind::KeyDown, KeyCode::UpArrow))
        .add(1, InputEvent::scroll(0.5f))
        .add(1, InputEvent::scroll(0.25f))
        .add(2, keyEvent(InputEventKind::KeyDown, KeyCode::RightArrow));
    play(script);

    world.frame();
    // The axis reaches its full value in the frame of the key press, with no gradual rise.
    EXPECT_EQ(input.axis("Horizontal"), -1.0f);
    EXPECT_EQ(input.axis("Vertical"), 1.0f);
    // Scroll events within one frame add up, 0.5 + 0.25 = 0.75, and the axis is back at zero in
    // the next frame.
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.75f);
    world.frame();
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);  // left and right held together
    EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.0f);
    EXPECT_THROW(input.axis("Jump"), std::invalid_argument);
}

TEST_F(InputTest, TapCountGrowsOnlyForQuickTapsInOnePlace) {
    InputScript script;
    // The second tap is 10 units and two frames from the first, the third 290 units away, and the
    // fourth in the third's place but 55 frames later.
    script.tap(0, {100, 100}, 1).tap(0, {110, 100}, 3).tap(0, {400, 100}, 5).tap(0, {400, 100}, 60);
    play(script);
    int counts[4] = {};
    int frames[4] = {1, 3, 5, 60};
    // Runs frames until all four landings are sampled, each in its own frame, where the touch is
    // sure to be listed. The frame numbers must ascend; one already passed would never match and
    // the loop would not end.
    for (int i = 0, frame = 1; i < 4; ++frame) {
        world.frame();
        if (frame == frames[i])
            counts[i++] = input.touch(0).tapCount;
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 1);  // too far away
    EXPECT_EQ(counts[3], 1);  // too late
}

TEST_F(InputTest, DeviceEventsOutOfSequenceAreLoggedAndIgnored) {
    LogCapture log;
    // Finger 7 never landed. Its move is dropped with a warning, and the landing of finger 2
    // queued after it still counts.
    input.queue(touch(InputEventKind::TouchMove, 7, {1, 1}));
    input.queue(touch(InputEventKind::TouchDown, 2, {1, 1}));
    world.frame();
    input.queue(touch(InputEventKind::TouchDown, 2, {5, 5}));
    world.frame();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Input: touchMove for finger 7, which is not down; ignored"));
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Input: finger 2 landed while already down; the landing is ignored"));
    ASSERT_EQ(input.touchCount(), 1);
    // The finger keeps its first position, so the ignored landing did not move it to (5, 5).
    EXPECT_EQ(input.touch(0).position, Vec2(1, 1));
    // A negative finger id or mouse button 3 is refused by queue itself with an exception, unlike
    // events that are well formed but out of sequence, which are logged when the frame runs.
    EXPECT_THROW(input.queue(touch(InputEventKind::TouchDown, -1, {0, 0})), std::invalid_argument);
    EXPECT_THROW(input.queue(InputEvent::mouse(InputEventKind::MouseDown, 3, {0, 0})),
                 std::invalid_argument);
}

TEST_F(InputTest, ScreenSizeComesFromTheWorld) {
    world.screen().setSize(720, 1280);
    // No frame has run since setSize, so the new size is visible at once.
    EXPECT_EQ(input.screenSize(), Vec2(720, 1280));
}

}  // namespace
}  // namespace engine
