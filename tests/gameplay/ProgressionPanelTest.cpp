// The completion screen's row of progression circles: circles from a template, the next one
// turning green with a vibration, and the chest.
#include "gameplay/hud/ProgressionPanel.h"

#include "engine/haptics/Haptics.h"
#include "engine/ui/Image.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "tests/gameplay/GuidePointFixture.h"
#include "tests/gameplay/LevelFixture.h"

namespace posegame::testing {
namespace {

class ProgressionPanelTest : public LevelFixture {
protected:
    ProgressionPanelTest() {
        // The template is built outside the world and owned by the fixture. The panel keeps a
        // pointer to its component, so it must exist whenever circles are added.
        circleTemplate = engine::SceneObject::create("Circle");
        auto& circle = circleTemplate->addComponent<ProgressionCircle>();
        // The template's starting look: orange shown, green and chest hidden. The tests below
        // check how circles made from it depart from that.
        circle.orangeImage = &image(*circleTemplate, "Orange", true);
        circle.greenImage = &image(*circleTemplate, "Green", false);
        circle.chestImage = &image(*circleTemplate, "Chest", false);
        engine::SceneObject& panelObject = world.createObject("Panel");
        panel = &panelObject.addComponent<ProgressionPanel>();
        panel->progressionCirclePrefab = &circle;
        panel->circleContainer = &world.createObject("Circles", &panelObject.transform());
        panel->greenLine = &world.createObject("Green Line", &panelObject.transform());
    }
    // The new child object is handed over to the parent, and the image is returned by reference.
    // The object's active state, not the image's, decides whether it is shown.
    static engine::Image& image(engine::SceneObject& parent, const std::string& name, bool shown) {
        engine::SceneObject& object = parent.addChild(engine::SceneObject::create(name));
        object.setActive(shown);
        return object.addComponent<engine::Image>();
    }
    ProgressionCircle& circle(int index) {
        // The index follows the order in which circles were added and must be below the
        // container's child count, since the result is dereferenced unchecked.
        return *panel->circleContainer->transform()
                    .child(index)
                    ->sceneObject()
                    .getComponent<ProgressionCircle>();
    }
    int vibrations() {
        // The list keeps growing during a test, so a single call's effect is seen by comparing the
        // count before and after it.
        return static_cast<int>(world.service<engine::Haptics>().requests().size());
    }

    std::unique_ptr<engine::SceneObject> circleTemplate;
    ProgressionPanel* panel = nullptr;
};

TEST_F(ProgressionPanelTest, CirclesTurnGreenInOrderAndTheLastCallOnlyVibrates) {
    panel->vibrateOnGreenCircle = true;
    panel->addCircles(2);
    ASSERT_EQ(panel->circleContainer->transform().childCount(), 2);
    // Circles come out at the container's local origin, the second one included; the panel gives
    // them no offsets of its own.
    expectNear(circle(1).transform().localPosition(), engine::Vec3(0));

    // The circle counts as green at once, while the picture follows later: its scale is still 0
    // here and reaches 1 by 2.1 s, which is 126 frames at 60 a second.
    panel->makeNextCircleGreen();
    EXPECT_TRUE(circle(0).isGreen());
    EXPECT_FALSE(circle(1).isGreen());
    EXPECT_FLOAT_EQ(circle(0).greenImage->transform().localScale().x, 0);  // grows after 0.5 s
    world.frames(126);                                                     // 2.1 s
    EXPECT_NEAR(circle(0).greenImage->transform().localScale().x, 1, 1e-3f);
    EXPECT_TRUE(circle(0).orangeImage->sceneObject().activeSelf());  // stays underneath

    panel->makeNextCircleGreen();
    // Two circles have turned green with one vibration each, so this is 2. The next call finds no
    // circle left but still vibrates, making 3.
    int before = vibrations();
    panel->makeNextCircleGreen();  // none left
    EXPECT_EQ(vibrations(), before + 1);
    EXPECT_EQ(before, 2);
}

TEST_F(ProgressionPanelTest, WithoutAnimationTheOrangeGoesAndAChestCanReplaceIt) {
    ProgressionCircle* first = panel->addCircle();
    ASSERT_NE(first, nullptr);
    // Without the animation the orange image is switched off immediately, whereas the animated
    // change above leaves it showing under the green one.
    first->makeGreen(false);
    EXPECT_TRUE(first->isGreen());
    EXPECT_FALSE(first->orangeImage->sceneObject().activeSelf());

    ProgressionCircle* second = panel->addCircle();
    // The chest takes the place of the orange image: one object is switched on and the other off
    // in the same call.
    second->showChest();
    EXPECT_TRUE(second->chestImage->sceneObject().activeSelf());
    EXPECT_FALSE(second->orangeImage->sceneObject().activeSelf());
    // Hiding switches off the line's object itself and needs no frame to take effect.
    panel->hideGreenLine();
    EXPECT_FALSE(panel->greenLine->activeSelf());
}

}  // namespace
}  // namespace posegame::testing
