/*
 * Checks how anchors, pivot, size and position combine into a rectangle, and how that rectangle
 * reads in canvas units, screen pixels and world corners. A table of placements is run in both
 * directions: from size and position to offsets, then from the offsets back to the same rectangle.
 * The remaining tests change a parent, the underlying transform, an offset or the scale, and check
 * what follows and what must stay put. Expected values assume the fixture's 800 x 600 canvas, with
 * y pointing up.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RectTransformTest : public testing::UiFixture {};

// Compares each side within a thousandth of a unit, as the rectangles come out of float
// arithmetic.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3f);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-3f);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-3f);
}

// One way to place an element, with the rectangle and offsets it must produce. The size delta is
// added to the span between the anchors, so it is the plain size when the anchors coincide and may
// be negative when they are apart.
struct Placement {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;  // on the 800 x 600 canvas, from its lower-left corner
    // Distances of the lower-left corner from the lower anchor and of the upper-right corner from
    // the upper anchor. offsetMin is anchoredPosition - pivot * sizeDelta, and offsetMax is
    // offsetMin + sizeDelta.
    Vec2 offsetMin, offsetMax;
};

class RectPlacementTest : public testing::UiFixture,
                          public ::testing::WithParamInterface<Placement> {};

TEST_P(RectPlacementTest, AnchorsPivotAndOffsetsGiveTheRect) {
    const Placement& p = GetParam();
    SceneObject& object = world.createObject("Element", &canvas->transform());
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchorMin(p.anchorMin);
    rect.setAnchorMax(p.anchorMax);
    rect.setPivot(p.pivot);
    rect.setSizeDelta(p.sizeDelta);
    rect.setAnchoredPosition(p.anchoredPosition);

    expectRect(rect.canvasRect(), p.canvasRect);
    expectRect(rect.screenRect(), p.canvasRect);  // scale 1: canvas units are pixels
    EXPECT_EQ(rect.offsetMin(), p.offsetMin);
    EXPECT_EQ(rect.offsetMax(), p.offsetMax);
    EXPECT_EQ(rect.anchoredPosition(), p.anchoredPosition);

    // Setting the offsets back reproduces the same rectangle.
    auto& copy = world.createObject("Copy", &canvas->transform()).addComponent<RectTransform>();
    // The copy gets neither the size delta nor the anchored position, so its rectangle can come
    // only from the anchors, pivot and offsets.
    copy.setAnchorMin(p.anchorMin);
    copy.setAnchorMax(p.anchorMax);
    copy.setPivot(p.pivot);
    copy.setOffsetMin(p.offsetMin);
    copy.setOffsetMax(p.offsetMax);
    expectRect(copy.canvasRect(), p.canvasRect);
}

// Take "top bar": the anchors span x 0..800 at y 600. With pivot y 1, position -10 and height 80,
// the offsets are -90 and -10, so the bar covers y 510..590 across the full width. In "stretched
// inset" the delta (-20, -40) shrinks 800 x 600 to 780 x 560, half of it taken from each side.
INSTANTIATE_TEST_SUITE_P(Cases, RectPlacementTest,
                         ::testing::Values(Placement{"centred",
                                                     {.5f, .5f},
                                                     {.5f, .5f},
                                                     {.5f, .5f},
                                                     {0, 0},
                                                     {100, 50},
                                                     {350, 275, 100, 50},
                                                     {-50, -25},
                                                     {50, 25}},
                                           Placement{"lower left",
                                                     {0, 0},
                                                     {0, 0},
                                                     {0, 0},
                                                     {10, 20},
                                                     {100, 50},
                                                     {10, 20, 100, 50},
                                                     {10, 20},
                                                     {110, 70}},
                                           Placement{"upper right",
                                                     {1, 1},
                                                     {1, 1},
                                                     {1, 1},
                                                     {-10, -20},
                                                     {100, 50},
                                                     {690, 530, 100, 50},
                                                     {-110, -70},
                                                     {-10, -20}},
                                           Placement{"stretched inset",
                                                     {0, 0},
                                                     {1, 1},
                                                     {.5f, .5f},
                                                     {0, 0},
                                                     {-20, -40},
                                                     {10, 20, 780, 560},
                                                     {10, 20},
                                                     {-10, -20}},
                                           Placement{"top bar",
                                                     {0, 1},
                                                     {1, 1},
                                                     {.5f, 1},
                                                     {0, -10},
                                                     {0, 80},
                                                     {0, 510, 800, 80},
                                                     {0, -90},
                                                     {0, -10}},
                                           Placement{"half width, left pivot",
                                                     {.25f, .5f},
                                                     {.75f, .5f},
                                                     {0, .5f},
                                                     {5, 0},
                                                     {0, 100},
                                                     {205, 250, 400, 100},
                                                     {5, -50},
                                                     {5, 50}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique, so two labels must not differ by
                             // punctuation alone. "half width, left pivot" becomes
                             // "half_width__left_pivot".
                             std::string name = info.param.label;
                             for (char& c : name) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values other than EOF, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions) {
    SceneObject& panel = element("Panel", {0, 0}, {400, 300});
    // A stretched child and, inside it, a badge pinned to its upper-right corner.
    SceneObject& inner = element("Inner", {0, 0}, {-20, -20}, &panel);
    auto& innerRect = *inner.getComponent<RectTransform>();
    // With the anchors on the panel's corners, the delta of -20 leaves a margin of 10 on each
    // side.
    innerRect.setAnchorMin({0, 0});
    innerRect.setAnchorMax({1, 1});
    innerRect.setAnchoredPosition({0, 0});
    SceneObject& badge = element("Badge", {0, 0}, {40, 40}, &inner);
    auto& badgeRect = *badge.getComponent<RectTransform>();
    badgeRect.setAnchorMin({1, 1});
    badgeRect.setAnchorMax({1, 1});
    badgeRect.setPivot({1, 1});
    badgeRect.setAnchoredPosition({-5, -5});
    // The panel covers (200, 150) .. (600, 450) and the inner rectangle ends at (590, 440). The
    // badge's upper-right corner sits 5 inside that, at (585, 435), and its size of 40 gives (545,
    // 395).
    expectRect(badgeRect.canvasRect(), {545, 395, 40, 40});

    panel.getComponent<RectTransform>()->setSizeDelta({600, 300});

    // The panel grows about its centre to x 100..700, so the inner right edge moves from 590 to
    // 690 and takes the badge 100 to the right. The change passes through two levels although
    // neither child was touched.
    expectRect(innerRect.canvasRect(), {110, 160, 580, 280});
    expectRect(badgeRect.canvasRect(), {645, 395, 40, 40});
    EXPECT_EQ(badgeRect.anchoredPosition(), Vec2(-5, -5));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    SceneObject& object = element("Element", {10, 20}, {50, 50});
    auto& rect = *object.getComponent<RectTransform>();
    // Position is held in step both ways: x and y written to the transform show up as the anchored
    // position, and the reverse.
    object.transform().setLocalPosition({30, -40, 7});
    EXPECT_EQ(rect.anchoredPosition(), Vec2(30, -40));
    rect.setAnchoredPosition({1, 2});
    EXPECT_EQ(object.transform().localPosition(), Vec3(1, 2, 7));  // z is left alone
}

TEST_F(RectTransformTest, ProgressBarShrinksThroughItsRightOffset) {
    SceneObject& bar = element("Fill", {0, 0}, {0, 0});
    auto& rect = *bar.getComponent<RectTransform>();
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    float width = rect.rect().width();
    // The right offset is negative inwards: a quarter of 800 gives -200 and leaves 600. The y part
    // is read back and passed on so that the top edge stays where it is.
    rect.setOffsetMax({-(0.25f * width), rect.offsetMax().y});
    expectRect(rect.canvasRect(), {0, 0, 600, 600});
}

TEST_F(RectTransformTest, ScaledCanvasScalesScreenRectsAndWorldCorners) {
    // Both ratios to the reference are 2, so the scale is 2 whatever the width-or-height weight.
    // Canvas rectangles keep their numbers while screen rectangles and world corners double.
    world.screen().setSize(1600, 1200);
    canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->setReferenceResolution({800, 600});
    SceneObject& object = element("Element", {100, 0}, {100, 50});
    auto& rect = *object.getComponent<RectTransform>();
    expectRect(rect.canvasRect(), {450, 275, 100, 50});
    expectRect(rect.screenRect(), {900, 550, 200, 100});
    auto corners = rect.worldCorners();
    EXPECT_NEAR(corners[1].x, 900, 1e-3f);  // upper left
    EXPECT_NEAR(corners[1].y, 650, 1e-3f);
    // The right edge lies at pixel 1100 and the top at 650, so these two points fall just either
    // side of the right edge.
    EXPECT_TRUE(rect.containsScreenPoint({1099, 649}));
    EXPECT_FALSE(rect.containsScreenPoint({1101, 649}));
}

TEST_F(RectTransformTest, RectScaledToNothingContainsNoPoint) {
    SceneObject& object = element("Element", {0, 0}, {100, 100});
    // A zero scale cannot be inverted, so there is no local point to return and the result tests
    // false. The point tried is the element's own centre, which would be inside at any ordinary
    // scale.
    object.transform().setLocalScale(Vec3(0));
    EXPECT_FALSE(object.getComponent<RectTransform>()->screenPointToLocalPoint({400, 300}));
    EXPECT_FALSE(object.getComponent<RectTransform>()->containsScreenPoint({400, 300}));
}

}  // namespace
}  // namespace engine
