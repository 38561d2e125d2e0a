/*
 * Drives ScrollRect through its normalized position and reads the result back from the content's
 * canvas rectangle, where y = 1 means the top edge is in view and y = 0 the bottom edge.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ScrollRectTest : public testing::UiFixture {};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentBetweenItsEdges) {
    SceneObject& view = element("View", {0, 0}, {200, 100});  // (300, 250) .. (500, 350)
    SceneObject& content = element("Content", {0, 0}, {200, 300}, &view);
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.setContent(content.getComponent<RectTransform>());
    auto& contentRect = *content.getComponent<RectTransform>();

    // The content is 300 tall in a view of 100, so it can travel 200 units: at y = 1 it spans 50
    // to 350, at y = 0 it spans 250 to 550.
    scroll.setNormalizedPosition({0.5f, 1});
    EXPECT_FLOAT_EQ(contentRect.canvasRect().max().y, 350);  // top edge in view
    EXPECT_FLOAT_EQ(contentRect.canvasRect().x(), 300);      // fits across: not moved
    scroll.setNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(contentRect.canvasRect().y(), 250);  // bottom edge in view
    scroll.setNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.25f, 1e-5f);
    EXPECT_EQ(scroll.normalizedPosition().x, 0);
    scroll.setNormalizedPosition({0, 7});  // kept within [0, 1]
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-5f);

    // With vertical scrolling off the request for y = 0 has no effect, and the 1 reached above
    // stays.
    scroll.setVertical(false);
    scroll.setNormalizedPosition({0, 0});
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-5f);
}

}  // namespace
}  // namespace engine
