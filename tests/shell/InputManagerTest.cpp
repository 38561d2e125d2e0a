/*
 * Checks how InputManager turns touches into press and release toggles and screen moves. Scripted
 * events are played through the engine's frames, or single touches are handed straight to
 * `handleTouch`, while the fixture collects what is reported. The manager keeps one press state
 * and one last position, whatever the number of fingers, and most expectations here follow from
 * that. The last two tests cover the hand-over of the multi-touch setting and the type
 * registration.
 */
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameManager.h"
#include "shell/input/InputManager.h"
#include "shell/input/InputTypes.h"
#include "shell/level/Level.h"
#include "tests/shell/TouchFixture.h"

namespace posegame::testing {
namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::InputScript;
using engine::TouchPhase;
using engine::Vec2;

class InputManagerTest : public TouchFixture {};

TEST_F(InputManagerTest, ScriptedDragTogglesAndReportsEachScreenMoveWithItsPosition) {
    InputScript script;
    // The drag starts in frame 1 and takes 4 steps, so each step covers (80, 40) / 4 = (20, 10).
    // The 8 frames played leave room for the release.
    script.drag(0, {100, 100}, {180, 140}, 1, 4);
    play(script, 8);

    EXPECT_EQ(downs(), (std::vector<bool>{true, false}));
    EXPECT_EQ(toggles.front().position, Vec2(100, 100));
    EXPECT_EQ(toggles.back().position, Vec2(180, 140));
    ASSERT_EQ(screenMoves.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(screenMoves[i].delta.x, 20);
        EXPECT_FLOAT_EQ(screenMoves[i].delta.y, 10);
        EXPECT_FLOAT_EQ(screenMoves[i].position.x, 100 + 20 * float(i + 1));
        EXPECT_FLOAT_EQ(screenMoves[i].position.y, 100 + 10 * float(i + 1));
    }
    EXPECT_EQ(input->startTouch, Vec2(100, 100));
    EXPECT_EQ(input->endTouch, Vec2(180, 140));
    EXPECT_FALSE(input->touchDown);
    // The ratio is the last touch position divided by the screen size, which is 800 x 600 here. It
    // can still be read after the release.
    Vec2 ratio = input->getTouchPositionRatio();
    EXPECT_FLOAT_EQ(ratio.x, 180.0f / 800);
    EXPECT_FLOAT_EQ(ratio.y, 140.0f / 600);
    // Down in frame 1, last move in frame 5, up in frame 6; frame n begins at n/60 s.
    EXPECT_NEAR(input->touchMovedTimestamp, 5.0f / 60, 1e-5);
    EXPECT_NEAR(input->touchToggledTimestamp, 6.0f / 60, 1e-5);
}

TEST_F(InputManagerTest, CancelledTouchReleasesLikeAnEndedOne) {
    InputScript script;
    script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, {100, 100}))
        .add(2, InputEvent::touch(InputEventKind::TouchMove, 0, {120, 100}))
        .add(3, InputEvent::touch(InputEventKind::TouchCancel, 0, {130, 100}));
    play(script, 4);

    EXPECT_EQ(downs(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(input->touchDown);
    // The cancel at x = 130 updates the end position but is not reported as a move, so the count
    // checked below remains 1 from the move to x = 120.
    EXPECT_EQ(input->endTouch, Vec2(130, 100));
    // A move reported after the release is not a drag.
    input->handleTouch(0, {200, 100}, TouchPhase::Moved);
    EXPECT_EQ(screenMoves.size(), 1u);
}

TEST_F(InputManagerTest, TinyMoveIsDroppedAndTheNextIsMeasuredFromTheNewPosition) {
    input->handleTouch(0, {0.5f, 0.5f}, TouchPhase::Began);
    // Coordinates near 0.5 are used because a float can still hold a step of 0.000001 there. Near
    // 100 the step would be rounded away, and the test would send no movement at all.
    input->handleTouch(0, {0.500001f, 0.5f}, TouchPhase::Moved);
    EXPECT_TRUE(screenMoves.empty());
    // The dropped move still becomes the last position. That is why the next delta is measured
    // from 0.500001 and comes out as 1.
    EXPECT_FLOAT_EQ(input->endTouch.x, 0.500001f);

    input->handleTouch(0, {1.500001f, 0.5f}, TouchPhase::Moved);
    ASSERT_EQ(screenMoves.size(), 1u);
    EXPECT_FLOAT_EQ(screenMoves[0].delta.x, 1.0f);
    EXPECT_FLOAT_EQ(screenMoves[0].delta.y, 0.0f);
    EXPECT_EQ(screenMoves[0].position, Vec2(1.500001f, 0.5f));
}

TEST_F(InputManagerTest, FingerLandingWhileInputIsDisabledIsIgnoredUntilItLifts) {
    input->inputEnabled = false;
    InputScript script;
    script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, {100, 100}))
        .add(3, InputEvent::touch(InputEventKind::TouchMove, 0, {150, 100}))
        .add(4, InputEvent::touch(InputEventKind::TouchUp, 0, {150, 100}));
    // The press falls into these two frames, while input is off. The move in frame 3 and the lift
    // in frame 4 arrive after it is on again, and must not start or end a drag whose press was
    // never accepted.
    play(script, 2);
    input->inputEnabled = true;  // enabled again while the finger is still down
    world.frames(3);

    EXPECT_TRUE(toggles.empty());
    EXPECT_TRUE(screenMoves.empty());
    EXPECT_FALSE(input->touchDown);
}

// Two fingers down, then both move in the same frame.
InputScript twoFingerScript() {
    InputScript script;
    script.add(1, InputEvent::touch(InputEventKind::TouchDown, 0, {100, 100}))
        .add(1, InputEvent::touch(InputEventKind::TouchDown, 1, {300, 300}))
        .add(2, InputEvent::touch(InputEventKind::TouchMove, 0, {110, 100}))
        .add(2, InputEvent::touch(InputEventKind::TouchMove, 1, {300, 320}));
    return script;
}

TEST_F(InputManagerTest, WithoutMultiTouchOnlyTheFirstTouchIsRead) {
    play(twoFingerScript(), 3);

    EXPECT_EQ(downs(), (std::vector<bool>{true}));
    EXPECT_EQ(screenDeltas(), (std::vector<Vec2>{{10, 0}}));
}

TEST_F(InputManagerTest, WithMultiTouchEachTouchIsHandledOnceInListOrder) {
    input->supportMultiTouch = true;
    play(twoFingerScript(), 3);

    // The second finger lands while the state is already down, so it gives no second toggle.
    EXPECT_EQ(downs(), (std::vector<bool>{true}));
    // Both fingers share one state: the second lands where the first was last seen from.
    EXPECT_EQ(input->startTouch, Vec2(300, 300));
    // Worked through: finger 0 moves to (110, 100), measured from (300, 300), which gives (-190,
    // -200). Finger 1 then moves to (300, 320), measured from (110, 100), which gives (190, 220).
    // Handling a touch twice or in another order would change these numbers.
    EXPECT_EQ(screenDeltas(), (std::vector<Vec2>{{-190, -200}, {190, 220}}));
    EXPECT_EQ(screenMoves[0].position, Vec2(110, 100));
    EXPECT_EQ(screenMoves[1].position, Vec2(300, 320));
}

TEST_F(InputManagerTest, SupportMultiTouchIsHandedOverByTheControllerThatAdoptsTheLevel) {
    engine::SceneObject& levelObject = world.createObject("Level");
    // The input manager has to exist before the Level component is added, because a level looks
    // for it when it is created.
    world.createObject("Input", &levelObject.transform()).addComponent<InputManager>();
    Level& level = levelObject.addComponent<Level>();
    auto controllerObject = engine::SceneObject::create("GameManager");
    auto& controller = controllerObject->addComponent<GameManager>();
    controller.supportMultiTouch = true;
    // The setting is copied on adoption, so it has to be set on the controller before this call.
    controller.adoptLevel(level);

    EXPECT_TRUE(level.inputManager->supportMultiTouch);
}

// Needs no world, so it is a plain test. The registry starts out new, and the names found must
// come from this one registration call.
TEST(ShellInputTypesTest, RegistersTheInputComponents) {
    engine::TypeRegistry types;
    registerInputTypes(types);

    for (const char* name : {"InputManager", "PointerListener"}) {
        const engine::TypeInfo* info = types.find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->canCreate()) << name;
    }
}

}  // namespace
}  // namespace posegame::testing
