/*
 * Plays scripted taps, drags and mouse input over world frames and checks which buttons report a
 * click, which pointer events a handler receives and what a direct raycast returns. Buttons push
 * their name into one list kept by the fixture, so both the order and the number of clicks are
 * tested. That list is not cleared within a test, which is why later expectations repeat the
 * earlier clicks. Much of the suite settles who gets a tap when graphics overlap: sibling order,
 * canvas sorting order, render mode, and the raycast and active flags.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class UiEventSystemTest : public testing::UiFixture {
protected:
    /// An image with a button; its clicks are counted in clicks[name].
    Button& button(const std::string& name, Vec2 center, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = image(name, center, size, parent);
        auto& added = object.addComponent<Button>();
        // The name is copied into the lambda because the listener runs long after this call has
        // returned, when the reference parameter may no longer be valid.
        added.onClick().addListener([this, name] { clicks.push_back(name); });
        return added;
    }

    std::vector<std::string> clicks;
};

// Screen point of a canvas offset from the centre (the 800 x 600 canvas has scale 1).
Vec2 at(float x, float y) {
    return {400 + x, 300 + y};
}

TEST_F(UiEventSystemTest, TapClicksOnlyTheTopmostButton) {
    button("Below", {0, 0}, {200, 100});
    button("Above", {80, 0}, {200, 100});  // later sibling: drawn on top
    // Across, Below spans -100 to 100 and Above spans -20 to 180, so x = 50 lies in both and x =
    // -80 only in Below.
    tap(at(50, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});
    tap(at(-80, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
    tap(at(0, 200));  // nothing there
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiEventSystemTest, NonInteractableButtonIsNotClickedAndShieldsWhatIsBelow) {
    button("Below", {0, 0}, {200, 100});
    button("Above", {80, 0}, {200, 100}).setInteractable(false);
    // This point is in the overlap, where the disabled button still takes the tap; at -80 there is
    // nothing over Below.
    tap(at(50, 0));
    EXPECT_TRUE(clicks.empty());
    tap(at(-80, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(UiEventSystemTest, RaycastTargetImageAboveBlocksTheTap) {
    button("Button", {0, 0}, {200, 100});
    SceneObject& cover = image("Cover", {0, 0}, {400, 400});
    tap(at(0, 0));
    EXPECT_TRUE(clicks.empty());
    // The tapped point stays the same throughout, so only the cover's flags decide whether the
    // button gets the click.
    cover.getComponent<Image>()->setRaycastTarget(false);
    tap(at(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    cover.getComponent<Image>()->setRaycastTarget(true);
    cover.setActive(false);  // an inactive cover blocks nothing
    tap(at(0, 0));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiEventSystemTest, TapOnAButtonsLabelClicksTheButton) {
    Button& play = button("Play", {0, 0}, {200, 100});
    SceneObject& label = element("Label", {0, 0}, {180, 80}, &play.sceneObject());
    label.addComponent<Text>().setText("PLAY");
    // The label covers this point and has no handler of its own, so the click has to end at the
    // button on its parent.
    tap(at(10, 10));
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(UiEventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    SceneObject& popupRoot = world.createObject("Popup");
    auto& popup = popupRoot.addComponent<Canvas>();
    button("OnPopup", {0, 0}, {100, 100}, &popupRoot);
    button("OnMain", {0, 0}, {100, 100});  // created later, but on the lower canvas
    // The fixture's canvas keeps its default order, which lies between the 5 and the -1 used here.
    // The change counts from the next tap on, with nothing rebuilt.
    popup.setSortingOrder(5);
    tap(at(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"OnPopup"});
    popup.setSortingOrder(-1);
    tap(at(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnPopup", "OnMain"}));
}

TEST_F(UiEventSystemTest, OverlayCanvasIsAboveAWorldSpaceCanvasSeenThroughTheCamera) {
    SceneObject& cameraObject = world.createObject("Camera");
    // The board's canvas is given no camera of its own, so the tagged one is what maps the screen
    // point onto it.
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<Camera>();
    SceneObject& board = world.createObject("Board");
    auto& worldCanvas = board.addComponent<Canvas>();
    worldCanvas.setRenderMode(CanvasRenderMode::WorldSpace);
    worldCanvas.setSortingOrder(100);  // still below every overlay canvas
    worldCanvas.rectTransform().setSizeDelta({4, 4});
    board.transform().setPosition({0, 0, 10});
    button("Sign", {0, 0}, {2, 2}, &board);
    tap(at(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Sign"});

    // Hud goes on the fixture's overlay canvas, whose sorting order was never raised, and still
    // wins over the sign at order 100.
    button("Hud", {0, 0}, {50, 50});
    tap(at(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Sign", "Hud"}));
}

// Records what UiEventSystem tells it.
class PointerRecorder : public Component, public PointerHandler {
public:
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    std::vector<std::string> events;

private:
    // Writes an event as its kind, whole screen x and whole x movement: a move from 400 to 550
    // becomes "drag 550 d150". The y values are left out because these scripts move only sideways.
    void note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + " d" +
                         std::to_string(int(e.delta.x)));
    }
};

TEST_F(UiEventSystemTest, PressGetsDragsAndTheReleaseButClicksOnlyOverItself) {
    SceneObject& pad = image("Pad", {0, 0}, {200, 200});
    auto& recorder = pad.addComponent<PointerRecorder>();
    InputScript script;
    // The pad covers screen x from 300 to 500. The first drag goes from 400 to 700 in two steps of
    // 150; the pad keeps getting the drags outside its own area, and gets the up at 700 but no
    // click. The second ends at 450, so it gives both.
    script.drag(0, at(0, 0), at(300, 0), 1, 2);   // released outside the pad
    script.drag(0, at(10, 0), at(50, 0), 10, 1);  // released on it
    // A cancelled touch still delivers an up, so a handler can leave its pressed state, but no
    // click, even though the finger is over the pad.
    script.add(20, InputEvent::touch(InputEventKind::TouchDown, 0, at(0, 0)))
        .add(21, InputEvent::touch(InputEventKind::TouchCancel, 0, at(0, 0)));
    world.service<ScriptedInput>().play(script);
    // The last event is set for frame 21, so 22 frames play the whole script.
    world.frames(22);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"down 400 d0", "drag 550 d150", "drag 700 d150",
                                        "up 700 d0", "down 410 d0", "drag 450 d40", "up 450 d0",
                                        "click 450 d0", "down 400 d0", "up 400 d0"}));
}

TEST_F(UiEventSystemTest, MouseClicksWithoutTouchesAndASimulatedMouseClicksOnce) {
    button("Button", {0, 0}, {200, 100});
    InputScript script;
    // The release is 5 pixels away from the press but over the same button, which still makes a
    // click.
    script.add(1, InputEvent::mouse(InputEventKind::MouseDown, 0, at(0, 0)))
        .add(2, InputEvent::mouse(InputEventKind::MouseUp, 0, at(5, 0)));
    world.service<ScriptedInput>().play(script);
    world.frames(2);
    EXPECT_EQ(clicks.size(), 1u);
    // The tap below can only show a double click being avoided while touches also act as a mouse,
    // so the test stops here if that is off.
    ASSERT_TRUE(world.service<Input>().simulateMouseWithTouches());
    tap(at(0, 0));  // finger 0 also presses the mouse: still one click
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiEventSystemTest, ExceptionInAListenerIsLoggedAndOtherListenersRun) {
    LogCapture log;
    Button& faulty = button("Faulty", {0, 0}, {100, 100});
    faulty.onClick().addListener([] { throw std::runtime_error("boom"); });
    // A second handler on the same object: the click it records shows that the exception did not
    // end the dispatch of the event.
    auto& recorder = faulty.sceneObject().addComponent<PointerRecorder>();
    tap(at(0, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Faulty"});
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Exception in Button.onPointerClick of 'Faulty': boom"));
    EXPECT_EQ(recorder.events.back(), "click 400 d0");
}

TEST_F(UiEventSystemTest, RaycastFindsTheTopmostGraphic) {
    image("Back", {0, 0}, {300, 300});
    SceneObject& front = image("Front", {0, 0}, {100, 100});
    world.frame();
    auto& events = world.service<UiEventSystem>();
    EXPECT_EQ(events.raycast(at(0, 0)), front.getComponent<Image>());
    // Front reaches only 50 to the right of the centre and Back reaches 150, so 120 hits Back
    // alone and 500 misses both.
    EXPECT_EQ(events.raycast(at(120, 0))->name(), "Back");
    EXPECT_EQ(events.raycast(at(500, 0)), nullptr);
}

}  // namespace
}  // namespace engine
