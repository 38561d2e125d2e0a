#include "engine/image/CanvasPainter.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/image/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestData.h"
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

// Texts as drawn in their fonts: one text in a rectangle from (10, 10) to (190, 70) of a
// 200 x 80 screen, painted onto a black picture of the same size (or a scaled one).
class CanvasPainterTextTest : public CanvasPainterTest {
protected:
    CanvasPainterTextTest() {
        world.screen().setSize(200, 80);
        parent = &canvas("Canvas");
        text = &element<Text>(*parent, "Label", {10, 10}, {180, 60});
        text->setColor(Color::white());
        text->setFontSize(24);
    }

    const FrameBuffer& paint(const std::string& content, int width = 200, int height = 80) {
        text->setText(content);
        return CanvasPainterTest::paint(width, height);
    }
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> all;
        for (int y = 0; y < target.height(); ++y) {
            all.insert(all.end(), target.colorRow(y), target.colorRow(y) + target.width());
        }
        return all;
    }

    // The box around every pixel that is not black.
    struct Ink {
        Vec2 min{1e9f};
        Vec2 max{-1};
        bool empty() const { return max.x < 0; }
        Vec2 centre() const { return (min + max + Vec2(1)) * 0.5f; }
    };
    Ink ink() const {
        Ink box;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                if (at(x, y) != rgba(0, 0, 0)) {
                    box.min = glm::min(box.min, Vec2(x, y));
                    box.max = glm::max(box.max, Vec2(x, y));
                }
            }
        }
        return box;
    }
    /// Glyph masks the fonts' faces have rasterised so far.
    int rasterised() {
        int count = 0;
        for (const char* name : {"Sans", "Sans Bold"}) {
            for (FontFace* face : world.service<FontLibrary>().font(name).faces()) {
                count += face->rasterisedCount();
            }
        }
        return count;
    }

    Canvas* parent = nullptr;
    Text* text = nullptr;
};

TEST_F(CanvasPainterTextTest, LinesAreAlignedInTheTextsRectangle) {
    text->setAlignment(TextAnchor::UpperLeft);
    Ink upperLeft = (paint("H"), ink());
    EXPECT_NEAR(upperLeft.min.x, 10, 3);            // the H's side bearing
    EXPECT_NEAR(upperLeft.max.y + 1, 70 - 5, 1.5);  // the ascender's room above the capitals

    text->setAlignment(TextAnchor::LowerRight);
    Ink lowerRight = (paint("H"), ink());
    EXPECT_NEAR(lowerRight.max.x + 1, 190, 3);
    EXPECT_NEAR(lowerRight.min.y, 10 + 6, 1.5);  // the descender's room below the baseline
    EXPECT_EQ(lowerRight.max - lowerRight.min, upperLeft.max - upperLeft.min);

    text->setAlignment(TextAnchor::MiddleCenter);
    Ink middle = (paint("Hi"), ink());
    EXPECT_NEAR(middle.centre().x, 100, 1.5);
    // Two lines: one line height (1.16 em) apart, each centred on its own.
    Ink twoLines = (paint("Hi\nHi"), ink());
    EXPECT_NEAR(twoLines.max.y - twoLines.min.y, middle.max.y - middle.min.y + 28, 1);
    EXPECT_NEAR(twoLines.centre().y, middle.centre().y, 1);
    Ink wide = (paint("Hi\nHiHiHi"), ink());
    EXPECT_NEAR(wide.centre().x, 100, 1.5);
    EXPECT_EQ(at(static_cast<int>(wide.min.x) + 2, static_cast<int>(wide.max.y) - 2),
              rgba(0, 0, 0));  // the short line is centred above the long
}

TEST_F(CanvasPainterTextTest, GlyphsBlendAntiAliasedInTheTextsColour) {
    text->setColor(Color(1, 0.5f, 0));
    text->setFontSize(40);
    paint("O");
    uint32_t orange = FrameBuffer::pack(Color(1, 0.5f, 0));
    int full = 0, partial = 0;
    for (uint32_t pixel : pixels()) {
        int red = pixel & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel >> 16 & 0xFF;
        full += pixel == orange;
        partial += red > 0 && pixel != orange;
        EXPECT_NEAR(green, red * 128 / 255, 1);  // every edge pixel a shade of the colour
        EXPECT_EQ(blue, 0);
    }
    EXPECT_GT(full, 100);
    EXPECT_GT(partial, 40);  // the curve's edges are smooth

    text->setColor(Color(1, 1, 1, 0.5f));  // alpha scales the coverage
    paint("O");
    int brightest = 0;
    for (uint32_t pixel : pixels()) {
        brightest = std::max(brightest, static_cast<int>(pixel & 0xFF));
    }
    EXPECT_EQ(brightest, 128);
}

TEST_F(CanvasPainterTextTest, AMissingGlyphFallsBackToTheNextFaceAndThenToABox) {
    std::vector<uint32_t> box = (paint("\xEE\x80\x80"), pixels());  // U+E000: in no face
    EXPECT_FALSE(ink().empty());
    EXPECT_EQ((paint("\xF4\x8F\xBF\xBD"), pixels()), box);              // U+10FFFD: the same box
    std::vector<uint32_t> chinese = (paint("\xE9\x97\xAF"), pixels());  // 闯, fallback face
    EXPECT_FALSE(ink().empty());
    EXPECT_NE(chinese, box);
}

TEST_F(CanvasPainterTextTest, IllFormedUtf8DrawsTheReplacementCharacter) {
    std::vector<uint32_t> replacement = (paint("a\xEF\xBF\xBD"
                                               "b"),
                                         pixels());
    EXPECT_NE(replacement, (paint("ab"), pixels()));
    for (const char* bad : {"a\xFF"
                            "b",
                            "a\xE9\x97"
                            "b",
                            "a\x80"
                            "b"}) {
        EXPECT_EQ((paint(bad), pixels()), replacement) << bad;
    }
    paint("\xC3");  // a sequence cut off by the end of the text
    EXPECT_FALSE(ink().empty());
}

TEST_F(CanvasPainterTextTest, GlyphsAreRasterisedOncePerFaceAndPixelSize) {
    paint("Level 12");
    int first = rasterised();
    EXPECT_GT(first, 0);
    paint("Level 12");
    EXPECT_EQ(rasterised(), first);
    paint("Level 12", 400, 160);  // twice the pixels per canvas unit: new masks
    int doubled = rasterised();
    EXPECT_GT(doubled, first);
    paint("Level 12");
    paint("Level 21", 400, 160);
    EXPECT_EQ(rasterised(), doubled);
}

TEST_F(CanvasPainterTextTest, TextsLargerThanThePictureAreClippedToIt) {
    text->setFontSize(400);
    text->setAlignment(TextAnchor::MiddleCenter);
    paint("\xE2\x96\x88\xE2\x96\x88");  // two full blocks, far wider than the picture
    Ink clipped = ink();
    EXPECT_EQ(clipped.min, Vec2(0, 0));
    EXPECT_EQ(clipped.max, Vec2(199, 79));
}

// Golden pictures: a title in the bold face over a button, 480 x 96.
struct GoldenCase {
    const char* name;
    const char* text;
};

class TextGoldenTest : public CanvasPainterTextTest,
                       public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(TextGoldenTest, TitleMatchesItsGoldenPicture) {
    world.screen().setSize(480, 96);
    element<Image>(*parent, "Button", {8, 8}, {464, 80}).setColor(Color(1, 0.36f, 0.54f));
    text->sceneObject().transform().setAsLastSibling();
    text->rectTransform()->setSizeDelta({464, 80});
    text->rectTransform()->setAnchoredPosition({8, 8});
    text->setFont("Sans Bold");
    text->setFontSize(40);
    text->setAlignment(TextAnchor::MiddleCenter);
    Texture2D picture = paint(GetParam().text, 480, 96).toTexture();

    std::string file = std::string("text-") + GetParam().name + "-golden.png";
    std::filesystem::path golden = testing::testData("ui") / file;
    // On a difference this run's picture is kept for a look (and, once checked, for a new golden).
    std::filesystem::path actual = std::filesystem::temp_directory_path() / file;
    if (!std::filesystem::exists(golden)) {
        ImageCodec::writeFile(picture, actual);
        FAIL() << "no golden picture " << golden << "; this run's is " << actual;
    }
    Texture2D expected = ImageCodec::readFile(golden);
    ASSERT_EQ(expected.width(), picture.width());
    ASSERT_EQ(expected.height(), picture.height());
    // A small tolerance for another FreeType's rounding: channels within 1.5 on average, and
    // at most 0.5% of them off by more than 48 (the title moved by a pixel is more).
    const auto& ours = picture.pixels();
    const auto& theirs = expected.pixels();
    long total = 0, far = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        int difference = std::abs(ours[i] - theirs[i]);
        total += difference;
        far += difference > 48;
    }
    double mean = static_cast<double>(total) / static_cast<double>(ours.size());
    if (mean > 1.5 || far > static_cast<long>(ours.size() / 200)) {
        ImageCodec::writeFile(picture, actual);
        FAIL() << "the picture differs from " << golden << " (mean " << mean << ", " << far
               << " channels far off); this run's is " << actual;
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, TextGoldenTest,
                         ::testing::Values(GoldenCase{"latin", "LEVEL COMPLETE"},
                                           GoldenCase{"chinese",
                                                      "\xE9\x97\xAF\xE5\x85\xB3"
                                                      "\xE6\x88\x90\xE5\x8A\x9F!"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
