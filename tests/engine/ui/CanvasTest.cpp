/*
 * Checks how a canvas turns the screen size into a scale factor and a size of its own, and how a
 * world point seen by a camera maps into canvas units. A parameter table drives the scaling cases;
 * constant scale and world space are checked separately, as modes that do not follow the screen.
 * The tests set the screen and canvas mode on the fixture's `world` and `canvas`, then read the
 * derived values back.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class CanvasTest : public testing::UiFixture {};

// Screen size in pixels, the width-or-height weight and the scale expected against a 1080 x 1920
// reference. Weight 0 takes the width ratio, 1 the height ratio.
struct ScaleCase {
    int width, height;
    float match;
    float scale;
};

class CanvasScaleTest : public testing::UiFixture,
                        public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleWithScreenSizeMatchesWidthOrHeight) {
    const ScaleCase& c = GetParam();
    canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->setReferenceResolution({1080, 1920});
    canvas->setMatchWidthOrHeight(c.match);
    world.screen().setSize(c.width, c.height);
    world.frame();

    // For 1080 x 2400 with weight 0.5 the ratios are 1 and 1.25, and the scale is their geometric
    // mean, sqrt(1.25) = 1.1180. An arithmetic mean, 1.125, would fall outside the tolerance.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The overlay canvas covers the screen: its size in canvas units times the scale.
    Vec2 size = canvas->rectTransform().rect().size;
    EXPECT_NEAR(size.x * c.scale, c.width, 1e-2f);
    EXPECT_NEAR(size.y * c.scale, c.height, 1e-2f);
    EXPECT_EQ(canvas->transform().position(), Vec3(c.width / 2.0f, c.height / 2.0f, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{1080, 1920, 0, 1},
                                           ScaleCase{540, 960, 0, 0.5f},
                                           ScaleCase{1440, 2560, 1, 4.0f / 3.0f},
                                           ScaleCase{1080, 2400, 0, 1},
                                           ScaleCase{1080, 2400, 1, 1.25f},
                                           ScaleCase{1080, 2400, 0.5f, std::sqrt(1.25f)},
                                           ScaleCase{2160, 1920, 0.5f, std::sqrt(2.0f)}));

TEST_F(CanvasTest, ConstantPixelSizeAndWorldSpaceCanvasesDoNotFollowTheScreen) {
    // 800 x 600 pixels at 2 pixels per unit leave 400 x 300 units.
    canvas->setConstantScaleFactor(2);
    EXPECT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->rectTransform().rect().size, Vec2(400, 300));
    canvas->setConstantScaleFactor(-1);  // refused: back to 1
    EXPECT_EQ(canvas->scaleFactor(), 1);

    SceneObject& object = world.createObject("WorldCanvas");
    auto& worldCanvas = object.addComponent<Canvas>();
    worldCanvas.setRenderMode(CanvasRenderMode::WorldSpace);
    worldCanvas.rectTransform().setSizeDelta({3, 2});
    object.transform().setPosition({0, 1, 5});
    // This resize must leave the world-space canvas at 3 x 2 units and at (0, 1, 5).
    world.screen().setSize(1000, 1000);
    world.frame();
    EXPECT_EQ(worldCanvas.scaleFactor(), 1);
    EXPECT_EQ(worldCanvas.rectTransform().rect().size, Vec2(3, 2));
    EXPECT_EQ(object.transform().position(), Vec3(0, 1, 5));
}

TEST_F(CanvasTest, ElementPlacedAtTheCanvasPositionOfAWorldPointCoversIt) {
    // Both ratios are 0.5 here, so a pixel is two canvas units; pixels passed on unconverted would
    // put the bubble at half its offset from the centre.
    world.screen().setSize(540, 960);
    canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->setReferenceResolution({1080, 1920});
    SceneObject& cameraObject = world.createObject("Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.addComponent<Camera>();
    cameraObject.transform().setPosition({0, 1, -10});

    SceneObject& bubble = element("Bubble", {0, 0}, {100, 60});
    auto& rect = *bubble.getComponent<RectTransform>();
    Vec3 head(1.5f, 2.0f, 3.0f);
    rect.setAnchoredPosition(canvas->worldToCanvasPosition(camera, head));

    Vec3 onScreen = camera.worldToScreenPoint(head);
    Vec2 centre = rect.screenRect().center();
    EXPECT_NEAR(centre.x, onScreen.x, 1e-2f);
    EXPECT_NEAR(centre.y, onScreen.y, 1e-2f);
    // The straight-ahead point lands on the canvas's pivot.
    Vec2 ahead = canvas->worldToCanvasPosition(camera, {0, 1, 0});
    EXPECT_NEAR(ahead.x, 0, 1e-3f);
    EXPECT_NEAR(ahead.y, 0, 1e-3f);
}

}  // namespace
}  // namespace engine
