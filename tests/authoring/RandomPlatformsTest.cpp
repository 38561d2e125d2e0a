/*
 * Checks the rules by which random platform layouts are built, then whole generators and the
 * fading of a platform. The plain tests call the generator's static functions on small hand-made
 * bounds, intervals and pictures, mostly in pairs on either side of a limit. The fixture tests run
 * the generators in a world and judge the results partly with those same functions, so a wrong
 * rule should show up in the plain tests first. Layouts are random but seeded, which keeps a
 * failure repeatable.
 */
#include "authoring/platforms/CollectibleRandomGenerator.h"
#include "authoring/platforms/Platform.h"
#include "authoring/platforms/PlatformRandomGenerator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "shell/utils/RandomUtils.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Vec2;
using engine::Vec3;
using P = PlatformRandomGenerator;

// The bottom is at y = 0, so `top` is also the height. The depth is the same for all boxes, which
// leaves x and y to decide a case.
Bounds box(float minX, float maxX, float top) {
    return Bounds::fromMinMax({minX, 0, -1.5f}, {maxX, top, 1.5f});
}

TEST(RandomPlatformsTest, MakeOddRoundsEvenNumbersUp) {
    EXPECT_EQ(P::makeOdd(4), 5);
    EXPECT_EQ(P::makeOdd(5), 5);
    EXPECT_EQ(P::makeOdd(0), 1);
}

TEST(RandomPlatformsTest, AccessibilityNeedsRoomToTakeOffAndClimb) {
    struct Case {
        const char* what;
        Bounds to;
        bool accessible;
    };
    const Bounds from = box(0, 10, 2);  // 12 units, 6 up at most
    // The cases come in pairs around a limit. A lower platform must start more than 5 right of the
    // left edge of `from`, so 5 fails and 6 passes. One that is 3 higher passes from 15 but not
    // from 14. On the level, the gap counts from the right edge at 10: 21 leaves 11 and passes,
    // while 22 leaves 12 and fails, so the reach itself is excluded.
    for (const Case& c :
         std::vector<Case>{{"lower but starting 5 right of the origin", box(5, 20, 1), false},
                           {"lower, further right", box(6, 20, 1), true},
                           {"3 higher, left edge 14 right", box(14, 20, 5), false},
                           {"3 higher, left edge 15 right", box(15, 20, 5), true},
                           {"level, a gap of 11", box(21, 30, 2), true},
                           {"level, a gap of 12", box(22, 30, 2), false},
                           {"7 higher", box(40, 50, 9), false}}) {
        EXPECT_EQ(P::isAccessible(from, c.to, 12, 6), c.accessible) << c.what;
    }
}

TEST(RandomPlatformsTest, IntervalTests) {
    EXPECT_TRUE(P::isOneLineIntersectingAnother({2, 6}, {0, 4}));
    EXPECT_FALSE(P::isOneLineIntersectingAnother({0, 4}, {4, 6}));  // touching ends
    // The order of the arguments does not matter here: it is enough that one of the two contains
    // the other. {1, 5} overlaps {0, 4} but sticks out, so neither contains the other.
    EXPECT_TRUE(P::isOneLineInsideOfAnother({0, 10}, {0, 4}));
    EXPECT_TRUE(P::isOneLineInsideOfAnother({1, 2}, {0, 4}));
    EXPECT_FALSE(P::isOneLineInsideOfAnother({1, 5}, {0, 4}));
    // From 4 to 6 the gap is 2, which still counts as close; from 4 to 7 it is 3 and does not. The
    // last line swaps the arguments to show that the side is irrelevant.
    EXPECT_TRUE(P::isOneLineCloseToAnotherByDistance({6, 8}, {0, 4}, 2));
    EXPECT_FALSE(P::isOneLineCloseToAnotherByDistance({7, 8}, {0, 4}, 2));
    EXPECT_TRUE(P::isOneLineCloseToAnotherByDistance({0, 4}, {6, 8}, 2));
}

TEST(RandomPlatformsTest, CropKeepsTheColumnsBetweenTheFirstAndLastColouredOnes) {
    engine::Texture2D picture(6, 2);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 2; ++y) {
            picture.setPixel(x, y, Color::white());
        }
    }
    // White counts as background, so a wholly white picture has no column to keep and gives no
    // result.
    EXPECT_FALSE(P::cropTexture(picture).has_value());
    // The coloured pixels lie in columns 2 and 3 but in different rows, so the crop must look
    // through whole columns. It keeps the full height, and old column 2 becomes column 0.
    picture.setPixel(2, 0, {1, 0, 0, 1});
    picture.setPixel(3, 1, {0, 0, 1, 1});
    std::optional<engine::Texture2D> cropped = P::cropTexture(picture);
    ASSERT_TRUE(cropped.has_value());
    EXPECT_EQ(cropped->width(), 2);
    EXPECT_EQ(cropped->height(), 2);
    EXPECT_EQ(cropped->getPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(cropped->getPixel(1, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(cropped->getPixel(1, 0), Color::white());
}

class RandomPlatformGeneratorTest : public ShellFixture {
protected:
    RandomPlatformGeneratorTest() {
        config.groundPlatforms = {{0, 0, 1, 1}, {0, 0, 0.6f, 1}};
        config.collectibleStackColor = {1, 1, 0, 1};
        generator.colorConfig = &config;
        cube->addComponent<engine::MeshFilter>();
        cube->addComponent<engine::MeshRenderer>();
        // The fixture owns the cube, outside the world, and hands the generator a plain pointer,
        // so the cube has to live as long as boxes are generated from it.
        generator.cubePrefab = cube.get();
    }

    std::unique_ptr<engine::SceneObject> cube = engine::SceneObject::create("Cube");
    LevelGeneratorColorConfig& config =
        world.createObject("Colors").addComponent<LevelGeneratorColorConfig>();
    P& generator = world.createObject("Random").addComponent<P>();
};

TEST_F(RandomPlatformGeneratorTest, LayoutsAreReachableApartAndShownAsBoxes) {
    for (unsigned seed : {1u, 7u, 42u}) {
        // Seeding comes before generating, so a layout depends on its seed and not on the rounds
        // before it.
        RandomUtils::generator().seed(seed);
        // Removes the previous round's platforms and their boxes; otherwise the count of children
        // at the end of the loop would include them.
        generator.clearGenerated();
        generator.generate();
        ASSERT_EQ(generator.groundPlatforms.size(), 8u);
        for (size_t i = 1; i < generator.groundPlatforms.size(); ++i) {
            const Bounds& previous = generator.groundPlatforms[i - 1].bounds;
            const Bounds& next = generator.groundPlatforms[i].bounds;
            EXPECT_NEAR(next.min().y, 0, 1e-4f) << "seed " << seed;
            EXPECT_LE(std::abs(next.min().x - previous.max().x), 1.0f)
                << "ground abuts, seed " << seed;
            // The cast cuts off the fraction, so this checks the whole part of the height.
            EXPECT_EQ(static_cast<int>(next.size().y) % 2, 1) << "odd height, seed " << seed;
        }
        EXPECT_LE(generator.floatingPlatforms.size(), 10u);
        for (size_t i = 0; i < generator.floatingPlatforms.size(); ++i) {
            const auto& platform = generator.floatingPlatforms[i];
            ASSERT_TRUE(platform.accessibleFrom.has_value());
            // Repeats the jump limits of 12 and 6 against the platform that this one was recorded
            // as reachable from.
            EXPECT_TRUE(P::isAccessible(*platform.accessibleFrom, platform.bounds, 12, 6));
            for (const auto& ground : generator.groundPlatforms) {
                EXPECT_FALSE(generator.tooClose(platform.bounds, ground.bounds));
            }
        }
        // Everything generated, guides and markers included, is shown by one child object, so the
        // sums must agree exactly.
        size_t boxes = generator.groundPlatforms.size() + generator.floatingPlatforms.size() +
                       generator.guides.size() + generator.markers.size() +
                       generator.collectibles.size();
        EXPECT_EQ(generator.sceneObject().children().size(), boxes) << "seed " << seed;
    }
    auto* first = generator.sceneObject().children()[0]->getComponent<engine::MeshRenderer>();
    EXPECT_EQ(first->sharedMaterial()->color(), config.groundPlatforms[0]);
}

TEST_F(RandomPlatformGeneratorTest, AGraphLinksThePlatformsACarCanReach) {
    auto picture = std::make_shared<engine::Texture2D>(30, 6);
    // Fills the columns `from` to `to` from the bottom row up to and including row `top`, so a bar
    // with top 1 is two pixels high.
    auto bar = [&](int from, int to, int top, Color color) {
        for (int x = from; x <= to; ++x) {
            for (int y = 0; y <= top; ++y) {
                picture->setPixel(x, y, color);
            }
        }
    };
    bar(1, 8, 1, config.groundPlatforms[0]);
    bar(13, 20, 3, config.groundPlatforms[1]);  // 2 higher, 12 along: reachable
    bar(23, 25, 0, {1, 0, 0, 1});               // not a platform colour
    auto& graph = world.createObject("Graph").addComponent<CollectibleRandomGenerator>();
    graph.platformColors = config.groundPlatforms;
    graph.generateFrom(picture);
    ASSERT_EQ(graph.nodes.size(), 2u);
    // The link goes one way: the first platform leads to the second, and the second leads nowhere.
    // The red bar gives no node at all.
    EXPECT_THAT(graph.nodes[0].to, ::testing::ElementsAre(1u));
    EXPECT_TRUE(graph.nodes[1].to.empty());

    // Green occurs nowhere in the picture, so no platform is found, and that is reported by
    // throwing and not by an empty graph.
    graph.platformColors = {{0, 1, 0, 1}};
    EXPECT_THROW(graph.generateFrom(picture), std::runtime_error);
}

TEST_F(RandomPlatformGeneratorTest, PlatformsFadeOutOnceAndBackToOpaqueASecondAfterFadingIn) {
    engine::SceneObject& object = world.createObject("Platform");
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.setDescribedColor({0.5f, 0.5f, 0.5f, 1});
    object.addComponent<engine::BoxCollider>();
    auto& platform = object.addComponent<Platform>();
    // Gives the platform a frame to start before the first fade.
    world.frame();
    const int invisible = world.layers().indexOf("InvisibleToCar");

    platform.fadeOut();
    world.frames(40);
    EXPECT_EQ(object.layer(), invisible);
    EXPECT_EQ(renderer.sharedMaterial()->shaderName(), Platform::kTransparentShader);
    EXPECT_NEAR(renderer.sharedMaterial()->color().a, 0.4f, 1e-3f);
    // 0.8 differs from the 0.4 that a fade-out ends at, so a second fade that did run would be
    // visible in the alpha.
    platform.setOpacity(0.8f);
    platform.fadeOut();  // already faded: nothing
    world.frames(40);
    EXPECT_NEAR(renderer.sharedMaterial()->color().a, 0.8f, 1e-3f);

    platform.fadeIn();
    world.frames(40);
    EXPECT_EQ(object.layer(), world.layers().indexOf("Default"));
    EXPECT_NEAR(renderer.sharedMaterial()->color().a, 1, 1e-3f);
    // The fade has reached full opacity, but the shader is still the transparent one. It changes
    // back after a further wait, which the next 30 frames cover.
    EXPECT_EQ(renderer.sharedMaterial()->shaderName(), Platform::kTransparentShader);
    world.frames(30);
    EXPECT_EQ(renderer.sharedMaterial()->shaderName(), Platform::kOpaqueShader);
}

}  // namespace
}  // namespace posegame::testing
