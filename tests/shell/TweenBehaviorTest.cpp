// Tween behaviours chained in sequences, the looping UI move, and the button widgets.

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/tweens/ButtonText.h"
#include "shell/tweens/TweenDelay.h"
#include "shell/tweens/TweenMoveTo.h"
#include "shell/tweens/TweenSequence.h"
#include "shell/tweens/TweenUiMove.h"
#include "shell/tweens/WiggleButton.h"
#include "shell/utils/UIUtils.h"
#include "tests/shell/ScreenFixture.h"
#include "tests/shell/VectorNear.h"

namespace posegame::testing {
namespace {

class TweenBehaviorTest : public ScreenFixture {
protected:
    /// A child of `parent` whose TweenMoveTo moves `target` to `goal` over `duration`.
    void addMove(engine::SceneObject& parent, engine::Transform& target, engine::Vec3 goal,
                 float duration) {
        engine::SceneObject& step = world.createObject("Move", &parent.transform());
        // The step object's own position is the goal; TweenMoveTo is given no separate
        // coordinates.
        step.transform().setPosition(goal);
        auto& move = step.addComponent<TweenMoveTo>();
        move.target = &target;
        move.duration = duration;
    }
};

// The parts last 0.5 + 1 + 0.5 = 2 s, which is 120 frames at 60 per second. The checks fall at
// frames 31, 89, 114 and 121: just after the first move, just before the pause ends, during the
// second move, and just after the end.
TEST_F(TweenBehaviorTest, SequenceChainsItsChildrenWithPausesAndDeactivatesAtTheEnd) {
    engine::Transform& mover = world.createObject("Mover").transform();
    engine::SceneObject& object = world.createObject("Sequence");
    auto& sequence = object.addComponent<TweenSequence>();
    sequence.autoDisableWhenDone = true;
    addMove(object, mover, {1, 0, 0}, 0.5f);
    world.createObject("Pause", &object.transform()).addComponent<TweenDelay>().duration = 1;
    addMove(object, mover, {1, 2, 0}, 0.5f);

    sequence.getTween();
    world.frames(31);
    EXPECT_TRUE(near(mover.position(), engine::Vec3(1, 0, 0)));
    world.frames(58);
    EXPECT_TRUE(near(mover.position(), engine::Vec3(1, 0, 0))) << "paused for a second";
    EXPECT_TRUE(object.activeSelf());
    world.frames(25);
    EXPECT_TRUE(object.activeSelf());
    world.frames(7);
    EXPECT_TRUE(near(mover.position(), engine::Vec3(1, 2, 0)));
    EXPECT_FALSE(object.activeSelf()) << "2 s in all";
}

TEST_F(TweenBehaviorTest, ReenablingAUiMoveStartsOverWithoutASecondTween) {
    engine::SceneObject& targetObject = world.createObject("Target");
    auto& rect = targetObject.addComponent<engine::RectTransform>();
    engine::SceneObject& object = world.createObject("Mover");
    // Kept inactive while the fields are filled in, because runOnEnable starts the tween at the
    // moment of activation and needs the target, position and duration by then.
    object.setActive(false);
    auto& move = object.addComponent<TweenUiMove>();
    move.target = &rect;
    move.position = {10, 0, 0};
    move.duration = 1;
    move.runOnEnable = true;
    object.setActive(true);
    world.frames(30);
    // 30 frames are half of the one-second move, so x is about 5 of 10.
    EXPECT_NEAR(targetObject.transform().position().x, 5, 0.2f);

    auto& tweens = world.service<engine::TweenManager>();
    int running = tweens.activeCount();
    // No frame runs between the two calls, so the jump back to 0 comes from enabling itself. The
    // unchanged tween count at the end shows that the first tween was not left running beside the
    // new one.
    object.setActive(false);
    object.setActive(true);
    EXPECT_FLOAT_EQ(targetObject.transform().localPosition().x, 0);
    world.frames(30);
    EXPECT_NEAR(targetObject.transform().position().x, 5, 0.2f);
    EXPECT_EQ(tweens.activeCount(), running);
}

TEST_F(TweenBehaviorTest, ButtonTextDimsWithItsButtonWithinAFrame) {
    engine::SceneObject& object = world.createObject("Button");
    auto& button = object.addComponent<engine::Button>();
    engine::Text& label = addGraphic<engine::Text>(object, "Label", 0.8f);
    label.sceneObject().addComponent<ButtonText>();
    // ButtonText follows the button's state as frames run, so a frame is needed after each change.
    // Re-enabling brings back the label's own 0.8, not full opacity.
    world.frame();
    button.setInteractable(false);
    world.frame();
    EXPECT_FLOAT_EQ(label.alpha(), 0.4f);
    button.setInteractable(true);
    world.frame();
    EXPECT_FLOAT_EQ(label.alpha(), 0.8f);
}

TEST_F(TweenBehaviorTest, DisablingButtonsStopsTheirWiggleShrinksAndGreysThem) {
    engine::SceneObject& object = world.createObject("Button");
    auto& button = object.addComponent<engine::Button>();
    engine::Image& face = object.addComponent<engine::Image>();
    auto& wiggle = object.addComponent<WiggleButton>();
    engine::Text& label = addGraphic<engine::Text>(object, "Label", 1);
    world.frames(10);
    EXPECT_GT(object.transform().localScale().x, 1) << "wiggling";

    // A null button is accepted and ignored.
    UIUtils::disableButton(nullptr);
    UIUtils::disableButtons({&button});
    // The wiggle drives the same scale that the shrink settles at 0.95, so it has to be off first.
    EXPECT_FALSE(wiggle.enabled());
    EXPECT_FLOAT_EQ(face.alpha(), 0.7f);
    EXPECT_FLOAT_EQ(label.alpha(), 0.4f);
    world.frames(31);
    EXPECT_NEAR(object.transform().localScale().x, 0.95f, 1e-4f);
    // The change is one of looks: the button still reports itself interactable.
    EXPECT_TRUE(button.interactable());
}

}  // namespace
}  // namespace posegame::testing
