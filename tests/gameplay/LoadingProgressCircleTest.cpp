#include "gameplay/LoadingProgressCircle.h"

#include "tests/gameplay/HintFixture.h"

namespace posegame::testing {
namespace {

class LoadingProgressCircleTest : public HintFixture {
protected:
    /// A circle on the HUD filling over 1 s, counting its events, its object inactive.
    LoadingProgressCircle& makeCircle() {
        engine::SceneObject& object = world.createObject("Circle", &hud->transform());
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        auto& circle = object.addComponent<LoadingProgressCircle>();
        circle.image = &object.addComponent<engine::Image>();
        circle.bgImage =
            &world.createObject("Background", &object.transform()).addComponent<engine::Image>();
        circle.duration = 1;
        circle.completionListeners.addListener([this] { ++completions; });
        circle.gainFocusListeners.addListener([this] { ++gains; });
        circle.loseFocusListeners.addListener([this] { ++losses; });
        return circle;
    }

    int completions = 0, gains = 0, losses = 0;
};

TEST_F(LoadingProgressCircleTest, FillsWhileEnabledRestartsFromEmptyAndNeverAfterCompleting) {
    LoadingProgressCircle& circle = makeCircle();
    engine::Image& fill = *circle.image;
    circle.sceneObject().setActive(true);
    EXPECT_EQ(gains, 1);
    runSeconds(0.5f);
    EXPECT_GT(fill.fillAmount(), 0.3f);
    EXPECT_LT(fill.fillAmount(), 1.0f);

    circle.setEnabled(false);
    EXPECT_EQ(losses, 1);
    float stopped = fill.fillAmount();
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), stopped);

    circle.setEnabled(true);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    runSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    runSeconds(0.55f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(circle.complete);
    runSeconds(0.55f);
    EXPECT_FLOAT_EQ(fill.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(circle.bgImage->alpha(), 0.0f);

    circle.setEnabled(false);
    circle.setEnabled(true);
    world.frame();
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_EQ(gains, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingProgressCircleTest, StaysOverTheFollowedTransform) {
    LoadingProgressCircle& circle = makeCircle();
    engine::SceneObject& target = world.createObject("Target");
    target.transform().setPosition({2, -1, 0});
    circle.followedTransform = &target.transform();
    circle.sceneObject().setActive(true);
    world.frame();
    engine::Vec2 expected = canvasPositionOf({2, -1, 0});
    EXPECT_GT(expected.x, 0.0f);
    EXPECT_NEAR(circle.rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(circle.rectTransform->anchoredPosition().y, expected.y, 1e-3f);
}

}  // namespace
}  // namespace posegame::testing
