/*
 * Checks the state a graphic keeps (material, colour, fill) and the measurements a text derives
 * from its font. The material test follows one shared material through two images to show where a
 * private copy starts. The text tests go through one reused label and mostly compare measurements
 * with each other, so they depend little on the exact metrics of the font.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

class GraphicTest : public testing::UiFixture {};

TEST_F(GraphicTest, OwnMaterialCopyKeepsColourChangesToOneGraphic) {
    auto shared = std::make_shared<Material>("UI/Gradient");
    shared->setColor("_Color", Color::white());
    Image& first = *image("First", {0, 0}, {10, 10}).getComponent<Image>();
    Image& second = *image("Second", {0, 0}, {10, 10}).getComponent<Image>();
    first.setSharedMaterial(shared);
    second.setSharedMaterial(shared);

    // The first call to material() gives this image its own copy and later calls return the same
    // one. The copy keeps the shader name, while edits to it reach neither the shared material nor
    // the second image.
    auto own = first.material();
    own->setColor("_Color", Color(1, 0, 0, 0));
    own->setColor("_Color2", Color(0, 0, 1, 0));

    EXPECT_NE(own, shared);
    EXPECT_EQ(first.material(), own);  // made once
    EXPECT_EQ(shared->getColor("_Color"), Color::white());
    EXPECT_FALSE(shared->hasColor("_Color2"));
    EXPECT_EQ(second.sharedMaterial(), shared);
    EXPECT_EQ(own->shaderName(), "UI/Gradient");

    // With no shared material set, material() still yields a usable one, built on the default
    // shader.
    Image& plain = *image("Plain", {0, 0}, {10, 10}).getComponent<Image>();
    EXPECT_EQ(plain.sharedMaterial(), nullptr);
    EXPECT_EQ(plain.material()->shaderName(), Graphic::kDefaultShader);
}

TEST_F(GraphicTest, AlphaChangesKeepTheColourAndFillIsClamped) {
    Image& picture = *image("Picture", {0, 0}, {10, 10}).getComponent<Image>();
    picture.setColor(Color(0.2f, 0.4f, 0.6f, 1));
    picture.setAlpha(0.25f);
    EXPECT_EQ(picture.color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    picture.setFillAmount(1.5f);
    EXPECT_EQ(picture.fillAmount(), 1);
    picture.setFillAmount(-0.5f);
    EXPECT_EQ(picture.fillAmount(), 0);
}

// Texts are measured in their font, in canvas units: an em is the font size.
class TextMetricTest : public GraphicTest {
protected:
    // Creates the label on first use and then reuses it, so references from two calls are the same
    // object showing the latest content. Leaving out the size sets it back to 20.
    Text& text(const std::string& content, int fontSize = 20) {
        if (!label) {
            label = &element("Label", {0, 0}, {100, 40}).addComponent<Text>();
        }
        label->setText(content);
        label->setFontSize(fontSize);
        return *label;
    }
    float width(const std::string& content, int fontSize = 20) {
        return text(content, fontSize).preferredWidth();
    }

    Text* label = nullptr;
};

TEST_F(TextMetricTest, WidthsFollowTheFontsAdvancesAndKerning) {
    EXPECT_EQ(width(""), 0);
    EXPECT_EQ(width("Level 12", 40), 2 * width("Level 12", 20));  // proportional to the size
    EXPECT_GT(width("WWW"), width("iii"));                        // no fixed advance
    EXPECT_LT(width("AV"), width("A") + width("V"));              // kerned
    EXPECT_EQ(width("ab\nabcd\nx"), width("abcd"));               // the longest line
    // Chinese comes from the fallback face, a square em per character.
    EXPECT_NEAR(width("\xE9\x97\xAF\xE5\x85\xB3"), 2 * 20, 0.5f);
    // Ill-formed UTF-8 measures as the replacement character, one per bad sequence.
    EXPECT_EQ(width("\xFF"), width("\xEF\xBF\xBD"));
    // A three-byte character cut off after two bytes counts as one bad sequence, not two.
    EXPECT_EQ(width("a\xE9\x97"), width("a\xEF\xBF\xBD"));
    EXPECT_EQ(text("size", 0).fontSize(), 1);
}

TEST_F(TextMetricTest, HeightIsOneLineHeightOfTheFontPerLine) {
    float line = text("Level").preferredHeight();
    EXPECT_GT(line, 20);  // the font's line is taller than its em
    EXPECT_LT(line, 30);
    // Empty text has no width but still takes one line of height.
    EXPECT_EQ(text("").preferredHeight(), line);
    EXPECT_FLOAT_EQ(text("ab\nabcd\nx").preferredHeight(), 3 * line);
}

}  // namespace
}  // namespace engine
