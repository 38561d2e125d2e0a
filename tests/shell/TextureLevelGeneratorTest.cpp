/*
 * Checks how a level is built from a picture, first the scanner that cuts pixels into shapes, then
 * the generator that turns shapes into objects. The scanner walks the picture column by column and
 * hands out unclaimed pixels, and a fill claims the pixels of one shape. The generator gives each
 * plugin the colours of a shared config, and the plugins place copies of their prefab relative to
 * the car's pixel, with picture x becoming level z. Pictures are written as rows of characters so
 * that expected coordinates can be read off them.
 */
#include "engine/core/Transform.h"
#include "shell/generators/CarLevelGeneratorPlugin.h"
#include "shell/generators/CollectibleLevelGeneratorPlugin.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/PlatformLevelGeneratorPlugin.h"
#include "shell/generators/RingLevelGeneratorPlugin.h"
#include "shell/generators/SpringPlatformLevelGeneratorPlugin.h"
#include "shell/generators/TextureColorScanner.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/VectorNear.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Texture2D;
using engine::Vec3;

constexpr Color kCar{1, 0, 0, 1};
constexpr Color kGround{0, 0, 1, 1};
constexpr Color kCoin{1, 1, 0, 1};
constexpr Color kRing{0, 1, 0, 1};
// Differs from the ring colour by half the green range, well outside the 0.1 tolerance the ring
// plugin allows.
constexpr Color kSpring{0, 0.5f, 0, 1};

/// A transparent picture with the pixels given as rows of characters, the top row first:
/// '.' transparent, other characters by `legend`.
std::shared_ptr<Texture2D> picture(const std::vector<std::string>& rows,
                                   const std::map<char, Color>& legend) {
    // The width comes from the first row, so all rows must be equally long and there must be at
    // least one.
    int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            if (rows[row][x] != '.') {
                // Texture y runs upwards, so the top row gets the highest y: in a picture of four
                // rows, row 0 is y = 3. A character missing from the legend makes `at` throw.
                texture->setPixel(x, height - 1 - row, legend.at(rows[row][x]));
            }
        }
    }
    return texture;
}

// 'R' is a colour no plugin is set up for, used where the scanner needs one more distinct colour.
const std::map<char, Color> kLegend = {{'C', kCar},  {'G', kGround}, {'$', kCoin},
                                       {'O', kRing}, {'S', kSpring}, {'R', {1, 0, 1, 1}}};

/// The shapes the scanner cuts with `fill` (or the line fill), as point lists.
std::vector<std::vector<IntVec2>> cut(TextureColorScanner& scanner, bool line) {
    std::vector<std::vector<IntVec2>> shapes;
    // The fill marks the pixels it takes, so `next()` goes on to the first pixel no shape has
    // claimed, and the loop ends when none is left.
    while (scanner.next()) {
        auto& shape = shapes.emplace_back();
        line ? scanner.fillLine(shape) : scanner.fill(shape);
    }
    return shapes;
}

TEST(TextureColorScannerTest, LegendIsColumnZeroUpToTheFirstTransparentPixel) {
    auto legend = picture({".G", "RG", "OG", "$G"}, kLegend);
    // Read from the bottom: '$', 'O', 'R', then the transparent pixel ends the legend. In the
    // second picture the column starts transparent, so the legend is empty.
    EXPECT_THAT(TextureColorScanner(legend).indexedColor(),
                ::testing::ElementsAre(kCoin, kRing, Color(1, 0, 1, 1)));
    auto empty = picture({".G", ".G"}, kLegend);
    EXPECT_TRUE(TextureColorScanner(empty).indexedColor().empty());
}

TEST(TextureColorScannerTest, VisitsColumnsBottomUpFromTheFirstPixelOfColumnOne) {
    auto texture = picture({"..C.", "....", "GGG$"}, kLegend);
    TextureColorScanner scanner(texture);
    std::vector<IntVec2> visited;
    while (scanner.next()) {
        visited.push_back(scanner.coord());
        // Marking only the visited pixel makes the scanner report pixels one at a time instead of
        // whole shapes.
        scanner.mark(scanner.x(), scanner.y());
    }
    // The 'G' at (0, 0) is left out because column 0 belongs to the legend. In column 2 the bottom
    // pixel comes first, then the 'C' at y = 2.
    EXPECT_THAT(visited,
                ::testing::ElementsAre(IntVec2(1, 0), IntVec2(2, 0), IntVec2(2, 2), IntVec2(3, 0)));
    EXPECT_FALSE(scanner.next());
}

TEST(TextureColorScannerTest, LineFillFollowsOneDirectionOnly) {
    auto bar = picture({".....", ".GGGG"}, kLegend);
    TextureColorScanner barScanner(bar);
    EXPECT_EQ(cut(barScanner, true).size(), 1u);

    // An L: the vertical arm is found first and the foot is cut off at the corner.
    auto ell = picture({".G..", ".G..", ".GGG"}, kLegend);
    TextureColorScanner ellScanner(ell);
    auto shapes = cut(ellScanner, true);
    ASSERT_EQ(shapes.size(), 2u);
    // The arm takes (1, 0) to (1, 2), corner included, which leaves (2, 0) and (3, 0) for the
    // foot.
    EXPECT_EQ(shapes[0].size(), 3u);
    EXPECT_EQ(shapes[1].size(), 2u);
}

TEST(TextureColorScannerTest, FloodFillSplitsByColourAndByDiagonalTouch) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t shapes;
    };
    // Only pixels sharing an edge and a colour join. The two arms of the U are found in different
    // columns but meet through the bottom row, so they are one shape.
    for (const Case& c : std::vector<Case>{{"touching colours", {".GGR", ".GRR"}, 2},
                                           {"diagonal touch", {".G.", "..G"}, 2},
                                           {"one U shape", {".G.G", ".GGG"}, 1}}) {
        auto texture = picture(c.rows, kLegend);
        TextureColorScanner scanner(texture);
        EXPECT_EQ(cut(scanner, false).size(), c.shapes) << c.what;
    }
}

TEST(TextureColorScannerTest, FloodFillTakesAHugeShapeWithoutRecursion) {
    constexpr int kSize = 1500;
    // Every byte is 255, giving 2,250,000 opaque white pixels in a single shape. One nested call
    // per pixel would exhaust the stack.
    std::vector<uint8_t> pixels(static_cast<size_t>(kSize) * kSize * 4, 255);
    auto texture = std::make_shared<Texture2D>(kSize, kSize, std::move(pixels));
    TextureColorScanner scanner(texture);
    ASSERT_TRUE(scanner.next());
    std::vector<IntVec2> shape;
    scanner.fill(shape);
    // Scanning starts at column 1, but the fill itself may spread into column 0.
    EXPECT_EQ(shape.size(), static_cast<size_t>(kSize) * kSize);  // the legend column joins it
    EXPECT_FALSE(scanner.next());
}

TEST(TextureColorScannerTest, TransparentPixelsNeverJoinAShape) {
    // The neighbours share the black pixel's red, green and blue and differ only in alpha, so a
    // fill comparing just those three would swallow the row.
    auto texture = std::make_shared<Texture2D>(4, 1);  // transparent black all over
    texture->setPixel(1, 0, Color::black());
    TextureColorScanner scanner(texture);
    auto shapes = cut(scanner, false);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].size(), 1u);
}

class TextureLevelGeneratorTest : public ShellFixture {
protected:
    // The members below are initialised before this body runs, so the generator, config and
    // plugins already exist.
    TextureLevelGeneratorTest() {
        config.carColor = kCar;
        config.groundPlatforms = {kGround};
        config.crumblingColor = {0.2f, 0.2f, 0.2f, 1};
        config.collectibleStackColor = kCoin;
        config.ringColor = kRing;
        config.greenSpringPlatformColor = kSpring;
        generator.colorConfig = &config;
        car.prefab = box.get();
        platforms.floatingPlatformPrefab = box.get();
        coins.prefab = box.get();
        rings.prefab = box.get();
        springs.prefab = box.get();
        // Coins stand before the car and the platforms although their placement depends on both,
        // so the results below must not hinge on the order of this list.
        generator.plugins = {&coins, &car, &platforms, &rings, &springs};
    }

    template <class T>
    T& plugin() {
        return world.createObject("Plugin", &generator.transform()).addComponent<T>();
    }

    std::vector<SceneObject*> generated() {
        std::vector<SceneObject*> objects;
        for (const auto& child : generator.sceneObject().children()) {
            // The plugin objects are children of the generator too; the tag tells the generated
            // ones apart.
            if (child->tag() == generator.generatedObjectTag) {
                objects.push_back(child.get());
            }
        }
        return objects;
    }

    // A template outside the world, owned here while the plugins hold plain pointers to it. The
    // members after it rely on declaration order: `plugin()` needs `generator` to exist.
    std::unique_ptr<SceneObject> box = SceneObject::create("Box");
    LevelGenerator& generator = world.createObject("Level").addComponent<LevelGenerator>();
    LevelGeneratorColorConfig& config =
        world.createObject("Colors").addComponent<LevelGeneratorColorConfig>();
    CarLevelGeneratorPlugin& car = plugin<CarLevelGeneratorPlugin>();
    PlatformLevelGeneratorPlugin& platforms = plugin<PlatformLevelGeneratorPlugin>();
    CollectibleLevelGeneratorPlugin& coins = plugin<CollectibleLevelGeneratorPlugin>();
    RingLevelGeneratorPlugin& rings = plugin<RingLevelGeneratorPlugin>();
    SpringPlatformLevelGeneratorPlugin& springs = plugin<SpringPlatformLevelGeneratorPlugin>();
};

TEST_F(TextureLevelGeneratorTest, ObjectsArePlacedRelativeToTheCar) {
    auto level = picture({"......O.", ".......$", ".C...GGG", ".GGG.GGG"}, kLegend);
    generator.generateFrom({level});

    ASSERT_EQ(car.instances.size(), 1u);
    EXPECT_TRUE(near(car.instance()->transform().localPosition(), Vec3(0, 0, 0)));
    ASSERT_EQ(rings.instances.size(), 1u);
    // The car is at pixel (1, 1) and the ring at (6, 3), so y = 3 - 1 = 2 and z = 6 - 1 = 5.
    EXPECT_TRUE(near(rings.instance()->transform().localPosition(), Vec3(0, 2, 5)));
    ASSERT_EQ(platforms.shapes.size(), 2u);
    SceneObject& low = platforms.shapes[0]->generatedGameObject.require();
    // A platform sits at the middle of its pixels. Columns 1 to 3 centre on 2, giving z = 1, and
    // row 0 gives y = -1. Its scale takes the height and length from the picture, while the 3
    // across does not come from it.
    EXPECT_TRUE(near(low.transform().localPosition(), Vec3(0, -1, 1)));
    EXPECT_TRUE(near(low.transform().localScale(), Vec3(3, 1, 3)));
    SceneObject& high = platforms.shapes[1]->generatedGameObject.require();
    // Rows 0 and 1 centre on 0.5, so y = 0.5 - 1 = -0.5 with a height of 2; columns 5 to 7 centre
    // on 6, so z = 5.
    EXPECT_TRUE(near(high.transform().localPosition(), Vec3(0, -0.5f, 5)));
    EXPECT_TRUE(near(high.transform().localScale(), Vec3(3, 2, 3)));
    ASSERT_EQ(coins.instances.size(), 1u);
    EXPECT_TRUE(near(coins.instances[0]->transform().localPosition(), Vec3(0, 1, 6)));
    // One car, one ring, two platforms and one coin. The same count after clearing and generating
    // again shows that nothing is left over or doubled.
    EXPECT_EQ(generated().size(), 5u);

    generator.clearGenerated();
    EXPECT_TRUE(generated().empty());
    generator.generateFrom({level});
    EXPECT_EQ(generated().size(), 5u);
}

TEST_F(TextureLevelGeneratorTest, KeyColoursCompareAtEightBitsWithTheirOwnTolerance) {
    // 0.05 off in green: within the single-template plugins' 0.1, not an exact match.
    Color nearRing{0, 1 - 13.0f / 255, 0, 1};
    Color nearCoin{1, 1 - 13.0f / 255, 0, 1};
    auto level = std::make_shared<Texture2D>(5, 2);
    level->setPixel(1, 0, kCar);
    level->setPixel(2, 0, kGround);
    level->setPixel(2, 1, nearCoin);
    level->setPixel(3, 1, nearRing);
    level->setPixel(4, 0, Color(0, 0, 254.6f / 255, 1));  // rounds to the ground's 255
    generator.generateFrom({level});
    EXPECT_EQ(rings.instances.size(), 1u);
    // Collectibles need an exact match at eight bits, and a green of 242 is not 255. The ring is
    // just as far off and is accepted.
    EXPECT_TRUE(coins.coordsInTexture.empty());
    // Pixel (3, 0) between the two ground pixels is transparent, so they form two platforms, and
    // the second counts only because its blue is rounded before comparing.
    EXPECT_EQ(platforms.shapes.size(), 2u);
}

TEST_F(TextureLevelGeneratorTest, SpringsAreStraightRunsScaledToTheirWidth) {
    auto level = picture({".C.SSS", ".GGGGG"}, kLegend);
    generator.generateFrom({level});
    ASSERT_EQ(springs.shapes.size(), 1u);
    SceneObject& spring = springs.shapes[0]->generatedGameObject.require();
    // The run covers columns 3 to 5, centred on 4, which is 3 past the car's column. Its three
    // pixels become the scale on the spring's own x axis, where platforms use z.
    EXPECT_TRUE(near(spring.transform().localPosition(), Vec3(0, 0, 3)));
    EXPECT_NEAR(spring.transform().localScale().x, 3, 1e-5f);
}

TEST_F(TextureLevelGeneratorTest, BadPicturesAndSettingsFailNamingTheProblem) {
    // Returns the error text, or "no error" if generation succeeds. An exception that is not a
    // `runtime_error` passes through and fails the test.
    auto message = [&](const std::vector<std::shared_ptr<const Texture2D>>& pictures) {
        try {
            generator.generateFrom(pictures);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message({picture({".GGG"}, kLegend)}), ::testing::HasSubstr("no car pixel"));
    EXPECT_THAT(message({picture({"...."}, kLegend)}), ::testing::HasSubstr("made no objects"));
    // Layers count from 0 and only one picture is passed, so layer 1 has nothing to read. It is
    // set back afterwards so that the next case shows its own error alone.
    rings.textureLayer = 1;
    EXPECT_THAT(message({picture({".C"}, kLegend)}), ::testing::HasSubstr("reads picture 1"));
    rings.textureLayer = 0;
    generator.colorConfig = nullptr;
    EXPECT_THAT(message({picture({".C"}, kLegend)}), ::testing::HasSubstr("no colorConfig"));
}

TEST_F(TextureLevelGeneratorTest, FloatingCollectiblesAndMissingPrefabsAreErrors) {
    // Hides the fixture's member of the same name.
    engine::LogCapture log;
    // A missing ring prefab is only logged and generation goes on, while a missing coin prefab
    // below throws.
    rings.prefab = nullptr;
    generator.generateFrom({picture({".CO", ".GG"}, kLegend)});
    EXPECT_TRUE(log.mentions("Prefab undefined"));
    coins.prefab = nullptr;
    EXPECT_THROW(generator.generateFrom({picture({".C$", ".GG"}, kLegend)}), std::runtime_error);

    coins.prefab = box.get();
    // Clears whatever the failed run left behind before the picture is built again.
    generator.clearGenerated();
    // The coin at (2, 1) stands on the ground pixel (2, 0). The one at (3, 0) has nothing beneath
    // it, so it is logged and skipped, leaving one instance.
    generator.generateFrom({picture({".C$.", ".GG$"}, kLegend)});
    EXPECT_EQ(coins.instances.size(), 1u);
    EXPECT_TRUE(log.mentions("Could not identify platform"));
}

}  // namespace
}  // namespace posegame::testing
