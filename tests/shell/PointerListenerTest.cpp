/*
 * Checks a listener that repeats its touch-down event on every frame while a finger rests on its
 * element. Touches come from a script played against the world's frame counter, so the number of
 * events can be compared with the number of frames held.
 */
#include "engine/input/ScriptedInput.h"
#include "shell/input/PointerListener.h"
#include "tests/engine/ui/UiFixture.h"

namespace posegame::testing {
namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::InputScript;

class PointerListenerTest : public engine::testing::UiFixture {
protected:
    PointerListenerTest() {
        engine::SceneObject& button = image("Hold", {0, 0}, {100, 100});
        listener = &button.addComponent<PointerListener>();
        listener->onTouchDown.addListener([this] { ++calls; });
    }

    /// Finger 0 lands on the element in frame 1 and lifts in frame `liftFrame`.
    void hold(int liftFrame, int frames) {
        InputScript script;
        script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, {400, 300}))
            .add(liftFrame, InputEvent::touch(InputEventKind::TouchUp, 0, {400, 300}));
        world.service<engine::ScriptedInput>().play(script);
        world.frames(frames);
    }

    PointerListener* listener = nullptr;
    int calls = 0;
};

TEST_F(PointerListenerTest, RepeatsEveryFrameWhilePressed) {
    hold(5, 8);

    // The touch-down frame counts and the lift frame, 5, does not.
    EXPECT_EQ(calls, 4);  // frames 1 to 4
    EXPECT_FALSE(listener->pressed);
}

TEST_F(PointerListenerTest, DisablingLetsGoOfThePress) {
    // Only two frames run, so the lift planned for frame 10 is still to come.
    hold(10, 2);
    ASSERT_TRUE(listener->pressed);
    listener->setEnabled(false);
    // Ten more frames pass the scripted lift, which the disabled listener does not see. It must
    // drop the press on being disabled, or it would go on repeating once enabled again.
    world.frames(10);  // the release comes while it is disabled
    listener->setEnabled(true);
    world.frames(3);

    // Both calls date from the two frames before the disabling.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(listener->pressed);
}

}  // namespace
}  // namespace posegame::testing
