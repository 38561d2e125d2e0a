/*
 * Plays scripted touches, keys and mouse buttons into a test world and checks what the Input
 * service reports, frame by frame. A test hands a script to play(), steps frames by hand and then
 * compares the state, so its expectations hold only for the exact number of frames stepped. The
 * drag test reads the touches from inside a component's update(), as a game would, while the
 * others ask Input directly between frames.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/input/DataPath.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::inputDataPath;
using testing::TestWorld;

// What the game would read from the touch list, one line per frame.
class TouchJournal : public Component {
public:
    void update() override {
        const Input& input = world().service<Input>();
        std::string line = std::to_string(time().frameCount()) + ":";
        for (const Touch& touch : input.touches()) {
            // Indexed by the number of the TouchPhase value, so the order here has to match the
            // enum's.
            static const char* phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
            line += " " + std::string(phases[static_cast<int>(touch.phase)]) + " " +
                    std::to_string(int(touch.position.x)) + "," +
                    std::to_string(int(touch.position.y)) + " d" +
                    std::to_string(int(touch.deltaPosition.x)) + "," +
                    std::to_string(int(touch.deltaPosition.y));
        }
        // A frame without touches still adds its bare number, so a late or missing event shows up
        // as a shifted line.
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

TEST(ScriptedInputTest, DragFromAFileReachesComponentsOnTheRightFrames) {
    TestWorld world;
    auto& journal = world.createObject("Journal").addComponent<TouchJournal>();
    auto script = InputScript::loadFile(inputDataPath("drag.json"));
    ASSERT_TRUE(script.has_value());
    auto& scripted = world.service<ScriptedInput>();
    scripted.play(*script);
    world.frames(8);
    // Each d value is the move since the frame before: 120,200 to 140,210 gives d20,10. The ended
    // touch is still listed in frame 7 and is gone in frame 8.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "1:",
                                 "2: began 100,200 d0,0",
                                 "3: moved 120,200 d20,0",
                                 "4: moved 140,210 d20,10",
                                 "5: stationary 140,210 d0,0",
                                 "6: moved 160,210 d20,0",
                                 "7: ended 160,210 d0,0",
                                 "8:",
                             }));
    EXPECT_FALSE(scripted.isPlaying());
}

TEST(ScriptedInputTest, SecondsClockFiresInTheFirstFrameThatReachesTheTime) {
    TestWorld world;
    world.frames(5);  // frames before play do not count
    InputScript script(InputScript::Clock::Seconds);
    script.add(0.5, InputEvent::keyEvent(InputEventKind::KeyDown, KeyCode::Space));
    auto& scripted = world.service<ScriptedInput>();
    auto& input = world.service<Input>();
    scripted.play(script);
    // The counts fit a step of 1/60 s: 29 frames make about 0.483 s and the 30th reaches 0.5 s. If
    // the five earlier frames counted, Space would already be down here.
    world.frames(29);
    EXPECT_FALSE(input.key(KeyCode::Space));
    world.frame();
    EXPECT_TRUE(input.keyDown(KeyCode::Space));
}

TEST(ScriptedInputTest, StoppingReleasesWhatTheScriptHolds) {
    TestWorld world;
    InputScript script;
    // Times on the default clock are frames, so two frames play the first four events. The TouchUp
    // at 50 is not reached, which leaves the finger down and the script unfinished when stop() is
    // called.
    script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, {10, 10}))
        .add(2, InputEvent::touch(InputEventKind::TouchMove, 0, {20, 10}))
        .add(2, InputEvent::keyEvent(InputEventKind::KeyDown, KeyCode::W))
        .add(2, InputEvent::mouse(InputEventKind::MouseDown, 1, {5, 5}))
        .add(50, InputEvent::touch(InputEventKind::TouchUp, 0, {20, 10}));
    auto& scripted = world.service<ScriptedInput>();
    auto& input = world.service<Input>();
    scripted.play(script);
    world.frames(2);
    scripted.stop();
    // The releases become visible in the frame after stop(), where the cancelled touch keeps its
    // last position for one frame.
    world.frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.touch(0).position, Vec2(20, 10));
    EXPECT_TRUE(input.keyUp(KeyCode::W));
    EXPECT_TRUE(input.mouseButtonUp(1));
    EXPECT_TRUE(input.mouseButtonUp(0));  // finger 0 was pressing the mouse too
    world.frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(scripted.isPlaying());
}

}  // namespace
}  // namespace engine
