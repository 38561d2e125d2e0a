/*
 * Checks where the horizontal and vertical groups put their children and when they resize them.
 * Expected rectangles are worked out by hand in canvas units, with y pointing up. Some tests call
 * arrange() for an immediate result, others run a frame and rely on the group's own update.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LayoutGroupTest : public testing::UiFixture {};

// The object must have a RectTransform; the pointer is not checked.
Rect canvasRectOf(SceneObject& object) {
    return object.getComponent<RectTransform>()->canvasRect();
}

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenInARowAlignedInsideThePadding) {
    // The row's rectangle is (200, 250) .. (600, 350) on the canvas.
    SceneObject& row = element("Row", {0, 0}, {400, 100});
    SceneObject& a = element("A", {0, 0}, {50, 20}, &row);
    SceneObject& hidden = element("Hidden", {0, 0}, {500, 20}, &row);
    SceneObject& b = element("B", {0, 0}, {70, 40}, &row);
    // An inactive child takes neither width nor spacing. At 500 wide, this one would overflow the
    // row if it were counted.
    hidden.setActive(false);
    auto& group = row.addComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: x runs from 200 + 10 to 600 - 20, y from 250 + 15 to
    // 350 - 5.
    group.setPadding({10, 20, 5, 15});
    group.setSpacing(8);
    group.setChildAlignment(TextAnchor::MiddleCenter);
    group.arrange();

    // Room: x 210..580, y 265..345; run 50 + 8 + 70 = 128 wide, centred.
    float left = 210 + (370 - 128) / 2.0f;
    EXPECT_EQ(canvasRectOf(a), Rect(left, 305 - 10, 50, 20));
    EXPECT_EQ(canvasRectOf(b), Rect(left + 58, 305 - 20, 70, 40));

    group.setChildAlignment(TextAnchor::LowerRight);
    group.arrange();
    // The run ends at the right padding, so B starts at 510 and A at 452, both standing on the
    // lower padding edge.
    EXPECT_EQ(canvasRectOf(b), Rect(580 - 70, 265, 70, 40));
    EXPECT_EQ(canvasRectOf(a), Rect(580 - 128, 265, 50, 20));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopAndControlsChildSizes) {
    SceneObject& column = element("Column", {0, 0}, {300, 400});  // (250, 100) .. (550, 500)
    SceneObject& title = element("Title", {0, 0}, {10, 10}, &column);
    Text& heading = title.addComponent<Text>();
    heading.setText("Hello");
    SceneObject& box = element("Box", {0, 0}, {60, 30}, &column);
    auto& group = column.addComponent<VerticalLayoutGroup>();
    group.setSpacing(6);
    group.setControlChildWidth(true);
    group.setControlChildHeight(true);
    world.frame();  // arranged in lateUpdate

    float high = heading.preferredHeight();  // one line of the font at size 14
    ASSERT_GT(high, 14);
    EXPECT_EQ(canvasRectOf(title), Rect(250, 500 - high, 300, high));
    // The box has no text to measure: it is stretched to the column's width but keeps its own
    // height of 30.
    EXPECT_EQ(canvasRectOf(box), Rect(250, 500 - high - 6 - 30, 300, 30));

    column.getComponent<RectTransform>()->setSizeDelta({200, 400});
    world.frame();
    EXPECT_EQ(canvasRectOf(box).width(), 200);
}

TEST_F(LayoutGroupTest, HorizontalGroupSizesTextsToTheirPreferredWidth) {
    SceneObject& row = element("Row", {0, 0}, {400, 100});
    SceneObject& label = element("Label", {0, 0}, {10, 10}, &row);
    Text& digits = label.addComponent<Text>();
    digits.setText("12345678");
    auto& group = row.addComponent<HorizontalLayoutGroup>();
    group.setControlChildWidth(true);
    group.arrange();
    float wide = digits.preferredWidth();
    ASSERT_GT(wide, 8 * 14 * 0.5f);  // the font's digits are wider than half an em
    // Along the row a controlled child gets its preferred width, not the full 400. Its height is
    // not controlled and stays 10, hung from the row's top at 350.
    EXPECT_EQ(canvasRectOf(label), Rect(200, 350 - 10, wide, 10));
}

}  // namespace
}  // namespace engine
