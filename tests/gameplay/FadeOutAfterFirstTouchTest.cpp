/*
 * Follows an overlay through its whole fade, once started by a touch and once by a mouse press: it
 * waits for input, holds for the delay, fades its pictures and finally deactivates itself.
 */
#include "gameplay/hints/FadeOutAfterFirstTouch.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace posegame::testing {
namespace {

using engine::InputEvent;
using engine::InputEventKind;

TEST(FadeOutAfterFirstTouchTest, TheFirstTouchOrMousePressFadesEveryPictureAndThenHidesThem) {
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        engine::testing::TestWorld world;
        engine::SceneObject& overlay = world.createObject("Overlay");
        auto& fade = overlay.addComponent<FadeOutAfterFirstTouch>();
        fade.delay = 0.5f;
        auto& arrow = overlay.addComponent<engine::Image>();
        // The text sits two levels below the component, so the fade has to reach deeper than
        // direct children.
        engine::SceneObject& label = world.createObject("Label", &overlay.transform());
        auto& text = world.createObject("Text", &label.transform()).addComponent<engine::Text>();
        // As many frames as the delay lasts, without input: time alone must not start the fade.
        world.frames(30);
        EXPECT_FALSE(fade.fadingOut);

        auto& input = world.service<engine::Input>();
        input.queue(mouse ? InputEvent::mouse(InputEventKind::MouseDown, 0, {10, 10})
                          : InputEvent::touch(InputEventKind::TouchDown, 0, {10, 10}));
        world.frame();
        EXPECT_TRUE(fade.fadingOut);
        // With the press frame this makes 29 frames, one short of the 30 in half a second.
        world.frames(28);  // within the delay
        EXPECT_FLOAT_EQ(arrow.alpha(), 1.0f);
        // Now 39 frames, about 0.65 s: partly faded, and the overlay must still be active.
        world.frames(10);
        EXPECT_LT(text.alpha(), 1.0f);
        EXPECT_GT(text.alpha(), 0.0f);
        EXPECT_TRUE(overlay.activeSelf());
        world.frames(10);
        EXPECT_FLOAT_EQ(arrow.alpha(), 0.0f);
        EXPECT_FLOAT_EQ(text.alpha(), 0.0f);
        EXPECT_FALSE(overlay.activeSelf());
    }
}

}  // namespace
}  // namespace posegame::testing
