/*
 * Starts tweens on images and rectangles, lets the world run frames and compares the end values,
 * then checks that tweens end when their target is destroyed midway. The tweens go through the
 * world's TweenManager and advance with its frames, so a test first starts them and then runs the
 * world past their duration.
 */
#include "engine/ui/UiTweens.h"

#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class UiTweensTest : public testing::UiFixture {
protected:
    Image& picture(const std::string& name) {
        return *image(name, {0, 0}, {100, 50}).getComponent<Image>();
    }

    TweenManager& tweens = world.service<TweenManager>();
};

TEST_F(UiTweensTest, GraphicColourAlphaAndMaterialTweensReachTheirEnds) {
    Image& tinted = picture("Tinted");
    Image& fading = picture("Fading");
    Image& backdrop = picture("Backdrop");
    auto shared = std::make_shared<Material>();
    backdrop.setSharedMaterial(shared);
    // Half a second is 30 frames of 1/60 s; the 10 and 21 frames run below make 31, just past the
    // end.
    tweens::color(tweens, tinted, Color(1, 0, 0, 0.5f), 0.5f);
    tweens::fade(tweens, fading, 0, 0.5f);
    tweens::materialColor(tweens, backdrop, Color(0, 0, 1, 0), 0.5f, "_Color2");
    world.frames(10);
    // Passing the current alpha keeps the progress of the fade. A fade that wrote back the whole
    // colour it started with would lose this green.
    fading.setColor(Color(0, 1, 0, fading.alpha()));  // the fade leaves the colour alone
    world.frames(21);

    expectColor(tinted.color(), Color(1, 0, 0, 0.5f));
    expectColor(fading.color(), Color(0, 1, 0, 0));
    expectColor(backdrop.sharedMaterial()->getColor("_Color2"), Color(0, 0, 1, 0));
    // The image now answers with a different material from the one assigned: the tween worked on a
    // copy, so others that use the shared material keep their look.
    EXPECT_FALSE(shared->hasColor("_Color2"));
}

TEST_F(UiTweensTest, RectangleAndFillTweensReachTheirEnds) {
    Image& bar = picture("Bar");
    RectTransform& moved = *bar.rectTransform();
    auto& slid = *image("Slid", {5, 6}, {10, 10}).getComponent<RectTransform>();
    auto& stretched = *image("Stretched", {0, 0}, {0, 0}).getComponent<RectTransform>();
    stretched.setAnchorMin({0, 0});
    stretched.setAnchorMax({0.5f, 1});  // 400 x 600 from the anchors alone
    tweens::anchorPos(tweens, moved, {30, -40}, 0.5f);
    tweens::sizeDelta(tweens, moved, {20, 10}, 0.5f);
    tweens::anchorPosY(tweens, slid, 100, 0.5f);
    // The anchors already give a width of 400, so 300 needs a size delta of -100 across, while the
    // height has to stay at the 600 the anchors give.
    tweens::width(tweens, stretched, 300, 0.5f);
    tweens::fillAmount(tweens, bar, 0.3f, 0.5f);
    world.frames(31);

    EXPECT_EQ(moved.anchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(moved.sizeDelta(), Vec2(20, 10));
    EXPECT_EQ(slid.anchoredPosition(), Vec2(5, 100));
    EXPECT_FLOAT_EQ(stretched.rect().width(), 300);
    EXPECT_FLOAT_EQ(stretched.rect().height(), 600);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.3f);
}

TEST_F(UiTweensTest, DestroyingTheTargetEndsItsTweensQuietly) {
    LogCapture log;
    Image& doomed = picture("Doomed");
    Tween fade = tweens::fade(tweens, doomed, 0, 1);
    Tween move = tweens::anchorPosX(tweens, *doomed.rectTransform(), 50, 1);
    Tween fill = tweens::fillAmount(tweens, doomed, 0, 1);
    // Five frames are far less than the one second the tweens last, so it is the destruction that
    // ends them and not their running out.
    world.frames(5);
    world.destroy(doomed.sceneObject());
    world.frames(2);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fill.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
