/*
 * Runs a progress circle on the HUD through game time and checks its fill, its events, its fade
 * after completing and its tracking of another transform. Each test takes a circle from makeCircle
 * with its object still inactive, sets what it needs and then activates it, which starts the
 * filling. The circle's listeners write into shared counts that the tests read through the
 * fixture's reference members.
 */
#include "gameplay/hints/LoadingProgressCircle.h"

#include "tests/gameplay/HintFixture.h"

#include <memory>

namespace posegame::testing {
namespace {

class LoadingProgressCircleTest : public HintFixture {
protected:
    /// A circle on the HUD filling over 1 s, counting its events, its object inactive.
    LoadingProgressCircle& makeCircle() {
        engine::SceneObject& object = world.createObject("Circle", &hud->transform());
        // Inactive before the circle is added, so that its images, duration and listeners are all
        // in place when a test activates it; otherwise the first gain of focus would go uncounted.
        object.setActive(false);
        object.addComponent<engine::RectTransform>();
        auto& circle = object.addComponent<LoadingProgressCircle>();
        circle.image = &object.addComponent<engine::Image>();
        circle.bgImage =
            &world.createObject("Background", &object.transform()).addComponent<engine::Image>();
        circle.duration = 1;
        // The counts outlive the fixture: the World's teardown disables the circle last.
        circle.completionListeners.addListener([counts = counts] { ++counts->completions; });
        circle.gainFocusListeners.addListener([counts = counts] { ++counts->gains; });
        circle.loseFocusListeners.addListener([counts = counts] { ++counts->losses; });
        return circle;
    }

    struct Counts {
        int completions = 0, gains = 0, losses = 0;
    };
    // Declared before the references below, because members are initialised in declaration order
    // and those bind into this object. Each listener holds its own copy of the pointer.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    int& completions = counts->completions;
    int& gains = counts->gains;
    int& losses = counts->losses;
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

    // Enabling again empties the fill at once, before any frame runs.
    circle.setEnabled(true);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    // The half second filled before the stop is lost: 0.5 s leaves the circle incomplete, and 0.5
    // + 0.55 = 1.05 s just passes the duration of 1 s.
    runSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    runSeconds(0.55f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(circle.complete);
    runSeconds(0.55f);
    EXPECT_FLOAT_EQ(fill.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(circle.bgImage->alpha(), 0.0f);

    // A completed circle stays completed. The gains remain 2, one from the activation and one from
    // the restart, and the fill stays at 1 instead of emptying.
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
    // Rules out an expected position of 0, which a circle that never left its anchor could match
    // as well.
    EXPECT_GT(expected.x, 0.0f);
    EXPECT_NEAR(circle.rectTransform->anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(circle.rectTransform->anchoredPosition().y, expected.y, 1e-3f);
}

}  // namespace
}  // namespace posegame::testing
