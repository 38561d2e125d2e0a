// Texts as CanvasPainter draws them: in their fonts, aligned, anti-aliased in their colour,
// with fallback faces, and compared with golden pictures.

#include "engine/image/CanvasPainter.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// One text in a rectangle from (10, 10) to (190, 70) of a 200 x 80 screen, painted onto a
// black picture of the same size (or a scaled one).
class TextPictureTest : public ::testing::Test {
protected:
    TextPictureTest() {
        world.screen().setSize(200, 80);
        canvas = &world.createObject("Canvas").addComponent<Canvas>();
        text = &element<Text>("Label", {10, 10}, {180, 60});
        text->setColor(Color::white());
        text->setFontSize(24);
    }

    template <class T>
    T& element(const std::string& name, Vec2 corner, Vec2 size) {
        SceneObject& object = world.createObject(name, &canvas->transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(corner);
        return object.addComponent<T>();
    }

    const FrameBuffer& paint(const std::string& content, int width = 200, int height = 80) {
        text->setText(content);
        target.resize(width, height);
        target.clear(Color::black());
        CanvasPainter::paint(world, target);
        return target;
    }
    uint32_t at(int x, int y) const { return target.colorRow(y)[x]; }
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
                if (at(x, y) != FrameBuffer::pack(0, 0, 0, 255)) {
                    box.min = glm::min(box.min, Vec2(x, y));
                    box.max = glm::max(box.max, Vec2(x, y));
                }
            }
        }
        return box;
    }
    int rasterised() {
        int count = 0;
        for (const char* name : {"Sans", "Sans Bold"}) {
            for (FontFace* face : world.service<FontLibrary>().font(name).faces()) {
                count += face->rasterisedCount();
            }
        }
        return count;
    }

    testing::TestWorld world;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    FrameBuffer target{200, 80};
};

TEST_F(TextPictureTest, LinesAreAlignedInTheTextsRectangle) {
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
              FrameBuffer::pack(0, 0, 0, 255));  // the short line is centred above the long
}

TEST_F(TextPictureTest, GlyphsBlendAntiAliasedInTheTextsColour) {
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

TEST_F(TextPictureTest, AMissingGlyphFallsBackToTheNextFaceAndThenToABox) {
    std::vector<uint32_t> box = (paint("\xEE\x80\x80"), pixels());  // U+E000: in no face
    EXPECT_FALSE(ink().empty());
    EXPECT_EQ((paint("\xF4\x8F\xBF\xBD"), pixels()), box);              // U+10FFFD: the same box
    std::vector<uint32_t> chinese = (paint("\xE9\x97\xAF"), pixels());  // 闯, fallback face
    EXPECT_FALSE(ink().empty());
    EXPECT_NE(chinese, box);
}

TEST_F(TextPictureTest, IllFormedUtf8DrawsTheReplacementCharacter) {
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

TEST_F(TextPictureTest, GlyphsAreRasterisedOncePerFaceAndPixelSize) {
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

TEST_F(TextPictureTest, TextsLargerThanThePictureAreClippedToIt) {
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

class TextGoldenTest : public TextPictureTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(TextGoldenTest, TitleMatchesItsGoldenPicture) {
    world.screen().setSize(480, 96);
    element<Image>("Button", {8, 8}, {464, 80}).setColor(Color(1, 0.36f, 0.54f));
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

}  // namespace
}  // namespace engine
