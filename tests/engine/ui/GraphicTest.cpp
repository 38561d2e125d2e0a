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

    auto own = first.material();
    own->setColor("_Color", Color(1, 0, 0, 0));
    own->setColor("_Color2", Color(0, 0, 1, 0));

    EXPECT_NE(own, shared);
    EXPECT_EQ(first.material(), own);  // made once
    EXPECT_EQ(shared->getColor("_Color"), Color::white());
    EXPECT_FALSE(shared->hasColor("_Color2"));
    EXPECT_EQ(second.sharedMaterial(), shared);
    EXPECT_EQ(own->shaderName(), "UI/Gradient");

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

struct WidthCase {
    const char* text;
    int fontSize;
    float width;
    float height;
};

class TextMetricTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TextMetricTest, PreferredSizeFollowsTheFixedAdvance) {
    Text text;  // detached: no World needed for measuring
    text.setText(GetParam().text);
    text.setFontSize(GetParam().fontSize);
    EXPECT_FLOAT_EQ(text.preferredWidth(), GetParam().width);
    EXPECT_FLOAT_EQ(text.preferredHeight(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextMetricTest,
                         ::testing::Values(WidthCase{"", 14, 0, 14},
                                           WidthCase{"Level 12", 20, 80, 20},
                                           WidthCase{"caf\xC3\xA9", 10, 20, 10},  // é is one
                                           WidthCase{"\xE6\xB2\xA1\xE6\x9C\x89", 40, 40, 40},
                                           WidthCase{"ab\nabcd\nx", 30, 60, 90},
                                           WidthCase{"size", 0, 2, 1}));  // size raised to 1

}  // namespace
}  // namespace engine
