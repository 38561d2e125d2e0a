#include "engine/image/CanvasPainter.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/image/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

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

// Sprites are pictures written into a fresh content root: "<root>/sprites/<name>.png".
class CanvasPainterSpriteTest : public CanvasPainterTest {
protected:
    static constexpr Color kTransparent{0, 0, 0, 0};
    static constexpr Color kWhite{1, 1, 1, 1};
    static constexpr Color kHalfOrange{1, 0.5f, 0, 0.5f};

    CanvasPainterSpriteTest() { world.service<AssetLibrary>().setContentRoot(folder.path()); }

    /// Writes sprite `name`, `rows` listed from the top, each texel a letter of `texels`.
    void addSprite(const std::string& name, const std::vector<std::string>& rows) {
        int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
        Texture2D picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                char texel = rows[height - 1 - y][x];
                picture.setPixel(x, y,
                                 texel == 'W'   ? kWhite
                                 : texel == 'H' ? kHalfOrange
                                                : kTransparent);
            }
        }
        std::filesystem::create_directories(spriteFile(name).parent_path());
        ImageCodec::writeFile(picture, spriteFile(name));
    }
    std::filesystem::path spriteFile(const std::string& name) const {
        return folder.path() / "sprites" / (name + ".png");
    }
    Image& spriteImage(const std::string& sprite, Vec2 corner, Vec2 size, Color tint) {
        Image& shown = image(canvas("Canvas"), sprite, corner, size, tint);
        shown.setSprite(sprite);
        return shown;
    }
    static int channel(uint32_t pixel, int index) {
        return static_cast<int>(pixel >> (index * 8) & 0xFF);
    }
    /// True when every channel of `actual` is within `tolerance` of `expected`'s.
    static ::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 1) {
        for (int i = 0; i < 4; ++i) {
            if (std::abs(channel(actual, i) - channel(expected, i)) > tolerance) {
                return ::testing::AssertionFailure()
                       << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
            }
        }
        return ::testing::AssertionSuccess();
    }

    testing::TempFolder folder;
};

TEST_F(CanvasPainterSpriteTest, SpritesAreStretchedOverTheirRectangleTimesTheTint) {
    addSprite("ui/badge", {"WWWT",  // a transparent corner at each end of a diagonal
                           "WWWW",
                           "WHWW",  // H: half transparent orange
                           "TWWW"});
    Color tint(1, 0.6f, 0.2f);
    uint32_t tinted = FrameBuffer::pack(tint), black = rgba(0, 0, 0);
    spriteImage("ui/badge", {10, 10}, {12, 12}, tint);  // three pixels a texel
    paint();
    // The pixel (10 + 3i + 1, 10 + 3j + 1) samples texel (i, j) at its centre.
    EXPECT_EQ(at(17, 17), tinted);  // opaque inside
    EXPECT_EQ(at(11, 11), black);   // the transparent corner texel
    EXPECT_EQ(at(10, 10), black);   // the picture's edge, clamped to that texel
    EXPECT_EQ(at(21, 21), black);
    EXPECT_EQ(at(10, 17), tinted);  // an opaque edge
    EXPECT_EQ(at(21, 14), tinted);
    EXPECT_TRUE(near(at(14, 14), FrameBuffer::blend(black, FrameBuffer::pack(tint * kHalfOrange))));
    EXPECT_EQ(at(9, 17), black);  // outside the rectangle
    EXPECT_EQ(at(22, 17), black);
    // A third of the way from the transparent corner to its opaque neighbour: a third of the
    // tint's coverage, at the tint's full colour (the transparent texel's black does not bleed).
    uint32_t between = at(12, 11);
    EXPECT_NEAR(channel(between, 0), 255 / 3, 2);
    EXPECT_NEAR(channel(between, 1), 255 * 0.6 / 3, 2);
}

TEST_F(CanvasPainterSpriteTest, PreserveAspectFitsThePictureCentredInItsRectangle) {
    addSprite("wide", {"WWWW", "WWWW"});
    struct Case {
        const char* what;
        bool preserveAspect;
        Vec2 size;
        Vec2 pictureMin, pictureMax;  // the pixels drawn
    };
    const Case cases[] = {
        {"stretched", false, {40, 40}, {0, 0}, {40, 40}},
        {"letterboxed", true, {40, 40}, {0, 10}, {40, 30}},
        {"pillarboxed", true, {80, 20}, {20, 0}, {60, 20}},
    };
    Image& shown = spriteImage("wide", {0, 0}, {40, 40}, Color(0, 1, 0));
    uint32_t green = rgba(0, 255, 0);
    for (const Case& c : cases) {
        shown.setPreserveAspect(c.preserveAspect);
        shown.rectTransform()->setSizeDelta(c.size);
        paint();
        Vec2 extent = c.pictureMax - c.pictureMin;
        EXPECT_EQ(countOf(green), static_cast<int>(extent.x * extent.y)) << c.what;
        EXPECT_EQ(at(c.pictureMin.x, c.pictureMin.y), green) << c.what;
        EXPECT_EQ(at(c.pictureMax.x - 1, c.pictureMax.y - 1), green) << c.what;
    }
}

TEST_F(CanvasPainterSpriteTest, FilledSpritesShowOnlyTheirFilledPart) {
    addSprite("square", {"WW", "WW"});
    using Fill = Image::FillMethod;
    struct Case {
        const char* what;
        Fill method;
        float amount;
        Vec2 size;
        bool preserveAspect;
        Vec2 shown, hidden;
        int pixels;
    };
    const Case cases[] = {
        {"left half", Fill::Horizontal, 0.5f, {40, 40}, false, {15, 20}, {25, 20}, 800},
        {"radial half from the bottom",
         Fill::Radial360,
         0.5f,
         {40, 40},
         false,
         {5, 5},
         {35, 5},
         800},
        // The fill is a part of the picture, not of the wider rectangle around it.
        {"left quarter of a pillarboxed picture",
         Fill::Horizontal,
         0.25f,
         {80, 40},
         true,
         {25, 20},
         {15, 20},
         400},
    };
    Image& shown = spriteImage("square", {0, 0}, {40, 40}, Color(1, 1, 1));
    shown.setType(Image::Type::Filled);
    uint32_t white = rgba(255, 255, 255);
    for (const Case& c : cases) {
        shown.setFillMethod(c.method);
        shown.setFillAmount(c.amount);
        shown.setPreserveAspect(c.preserveAspect);
        shown.rectTransform()->setSizeDelta(c.size);
        paint();
        EXPECT_EQ(at(c.shown.x, c.shown.y), white) << c.what;
        EXPECT_EQ(at(c.hidden.x, c.hidden.y), rgba(0, 0, 0)) << c.what;
        EXPECT_NEAR(countOf(white), c.pixels, 25) << c.what;
    }
}

TEST_F(CanvasPainterSpriteTest, AnUnloadableSpriteWarnsOnceAndDrawsThePlainRectangle) {
    addSprite("real", {"W"});  // "../sprites/real" would reach it through ".."
    std::filesystem::path broken = spriteFile("broken");
    addSprite("broken", {"WT", "TW"});
    std::filesystem::resize_file(broken, 40);  // cut off inside the picture data
    struct Case {
        const char* sprite;
        const char* fileInWarning;
    };
    const Case cases[] = {
        {"ui/none", "ui/none.png"},
        {"broken", "broken.png"},
        {"../sprites/real", nullptr},
        {"/etc/hostname", nullptr},
    };
    Canvas& parent = canvas("Canvas");
    float left = 0;
    for (const Case& c : cases) {
        image(parent, c.sprite, {left, 0}, {10, 10}, Color(1, 0, 0)).setSprite(c.sprite);
        left += 20;
    }
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        paint();
        EXPECT_EQ(countOf(rgba(255, 0, 0)), 4 * 10 * 10);
    }
    std::vector<std::string> warnings = log.texts(LogLevel::Warning);
    EXPECT_EQ(warnings.size(), std::size(cases));
    for (const Case& c : cases) {
        std::string quoted = "'" + std::string(c.sprite) + "'";
        auto naming = std::count_if(warnings.begin(), warnings.end(), [&](const std::string& line) {
            return line.find(quoted) != std::string::npos;
        });
        EXPECT_EQ(naming, 1) << c.sprite;
        if (c.fileInWarning) {
            EXPECT_TRUE(log.mentions(c.fileInWarning)) << c.sprite;
        }
    }
}

}  // namespace
}  // namespace engine
