#include "engine/image/CanvasPainter.h"

#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 100 x 80 screen painted onto a black picture of the same size (or another size).
class CanvasPainterTest : public ::testing::Test {
protected:
    CanvasPainterTest() { world.screen().setSize(100, 80); }

    Canvas& canvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = world.createObject(name).addComponent<Canvas>();
        canvas.setSortingOrder(sortingOrder);
        return canvas;
    }
    /// An element of `size` whose lower-left corner is `corner` pixels from the screen's.
    template <class T>
    T& element(Canvas& parent, const std::string& name, Vec2 corner, Vec2 size) {
        SceneObject& object = world.createObject(name, &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(corner);
        return object.addComponent<T>();
    }
    Image& image(Canvas& parent, const std::string& name, Vec2 corner, Vec2 size, Color color) {
        auto& image = element<Image>(parent, name, corner, size);
        image.setColor(color);
        return image;
    }

    FrameBuffer& paint(int width = 100, int height = 80) {
        target.resize(width, height);
        target.clear(Color::black());
        CanvasPainter::paint(world, target);
        return target;
    }
    uint32_t at(int x, int y) const { return target.colorRow(y)[x]; }
    int countOf(uint32_t color) const {
        int count = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                count += at(x, y) == color;
            }
        }
        return count;
    }
    static uint32_t rgba(int r, int g, int b, int a = 255) { return FrameBuffer::pack(r, g, b, a); }

    testing::TestWorld world;
    FrameBuffer target{100, 80};
};

TEST_F(CanvasPainterTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    Canvas& top = canvas("Top", 1);
    Canvas& bottom = canvas("Bottom", 0);  // made later, drawn first
    image(top, "Red", {10, 10}, {20, 20}, Color(1, 0, 0));
    image(bottom, "Green", {20, 25}, {20, 20}, Color(0, 1, 0));
    image(bottom, "Glass", {0, 0}, {100, 5}, Color(1, 1, 1, 0.5f));
    image(top, "Blue", {25, 10}, {20, 20}, Color(0, 0, 1));  // after Red on the same canvas
    image(top, "Off", {60, 40}, {10, 10}, Color(1, 1, 1)).setEnabled(false);
    image(top, "Hidden", {60, 40}, {10, 10}, Color(1, 1, 1)).sceneObject().setActive(false);
    Canvas& inWorld = canvas("World", 5);
    inWorld.setRenderMode(CanvasRenderMode::WorldSpace);
    image(inWorld, "Far", {60, 40}, {10, 10}, Color(1, 1, 1));
    paint();
    EXPECT_EQ(at(15, 15), rgba(255, 0, 0));
    EXPECT_EQ(at(22, 27), rgba(255, 0, 0));  // the red canvas sorts above the green one
    EXPECT_EQ(at(27, 15), rgba(0, 0, 255));
    EXPECT_EQ(at(35, 40), rgba(0, 255, 0));
    EXPECT_EQ(at(50, 2), FrameBuffer::blend(rgba(0, 0, 0), rgba(255, 255, 255, 128)));
    EXPECT_EQ(at(65, 45), rgba(0, 0, 0));
    EXPECT_EQ(countOf(rgba(255, 0, 0)), 15 * 20);  // pixel centres inside the rectangle
}

TEST_F(CanvasPainterTest, TheScreenIsScaledToThePicture) {
    image(canvas("Canvas"), "Red", {10, 10}, {20, 20}, Color(1, 0, 0));
    paint(50, 40);
    EXPECT_EQ(countOf(rgba(255, 0, 0)), 10 * 10);
    EXPECT_EQ(at(5, 5), rgba(255, 0, 0));
    EXPECT_EQ(at(15, 5), rgba(0, 0, 0));
}

TEST_F(CanvasPainterTest, FilledImagesShowTheirFilledPart) {
    using Fill = Image::FillMethod;
    struct Case {
        const char* what;
        Fill method;
        int origin;
        bool clockwise;
        float amount;
        Vec2 shown, hidden;  // points of the 40 x 40 image at (0, 0)
        int pixels;
    };
    const Case cases[] = {
        {"left quarter", Fill::Horizontal, 0, true, 0.25f, {5, 20}, {15, 20}, 400},
        {"right quarter", Fill::Horizontal, 1, true, 0.25f, {35, 20}, {25, 20}, 400},
        {"bottom half", Fill::Vertical, 0, true, 0.5f, {20, 5}, {20, 25}, 800},
        {"top half", Fill::Vertical, 1, true, 0.5f, {20, 35}, {20, 15}, 800},
        {"360 from the bottom, clockwise", Fill::Radial360, 0, true, 0.25f, {5, 5}, {35, 5}, 400},
        {"360 from the bottom, anticlockwise",
         Fill::Radial360,
         0,
         false,
         0.25f,
         {35, 5},
         {5, 5},
         400},
        {"90 from the lower left", Fill::Radial90, 0, true, 0.5f, {5, 35}, {35, 5}, 820},
        {"180 from the bottom", Fill::Radial180, 0, true, 0.5f, {5, 20}, {35, 20}, 800},
        {"180 from the left", Fill::Radial180, 1, true, 0.5f, {20, 35}, {20, 5}, 800},
        {"nothing", Fill::Horizontal, 0, true, 0, {50, 50}, {5, 5}, 0},
    };
    Image& filled = image(canvas("Canvas"), "Bar", {0, 0}, {40, 40}, Color(1, 1, 1));
    filled.setType(Image::Type::Filled);
    for (const Case& c : cases) {
        filled.setFillMethod(c.method);
        filled.setFillOrigin(c.origin);
        filled.setFillClockwise(c.clockwise);
        filled.setFillAmount(c.amount);
        paint();
        uint32_t white = rgba(255, 255, 255);
        if (c.pixels > 0) {
            EXPECT_EQ(at(c.shown.x, c.shown.y), white) << c.what;
        }
        EXPECT_EQ(at(c.hidden.x, c.hidden.y), rgba(0, 0, 0)) << c.what;
        EXPECT_NEAR(countOf(white), c.pixels, 25) << c.what;
    }
}

TEST_F(CanvasPainterTest, TextsDrawTheFontsGlyphsAlignedInTheirRectangle) {
    Canvas& parent = canvas("Canvas");
    auto& text = element<Text>(parent, "Label", {10, 10}, {60, 50});
    text.setColor(Color(1, 1, 0));
    text.setFontSize(24);  // two picture pixels per font pixel
    uint32_t yellow = rgba(255, 255, 0);
    // The ink of "I" is 11 font pixels, the box for a character the font lacks 20.
    struct Case {
        const char* text;
        TextAnchor alignment;
        int inked;
        Vec2 inkMin, inkMax;  // the box around every inked pixel
    };
    const Case cases[] = {
        // Glyph rows start one font pixel below the line's top: 2 picture pixels.
        {"I", TextAnchor::UpperLeft, 11 * 4, {12, 44}, {17, 57}},
        {"I", TextAnchor::LowerRight, 11 * 4, {60, 18}, {65, 31}},
        {"I\nI", TextAnchor::MiddleCenter, 22 * 4, {36, 19}, {41, 56}},
        {"\xC3\xA9", TextAnchor::UpperLeft, 20 * 4, {10, 44}, {19, 57}},
        {"", TextAnchor::UpperLeft, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        text.setText(c.text);
        text.setAlignment(c.alignment);
        paint();
        EXPECT_EQ(countOf(yellow), c.inked) << c.text;
        if (c.inked == 0) {
            continue;
        }
        Vec2 low(1000), high(-1);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (at(x, y) == yellow) {
                    low = glm::min(low, Vec2(x, y));
                    high = glm::max(high, Vec2(x, y));
                }
            }
        }
        EXPECT_EQ(low, c.inkMin) << c.text;
        EXPECT_EQ(high, c.inkMax) << c.text;
    }
}

}  // namespace
}  // namespace engine
