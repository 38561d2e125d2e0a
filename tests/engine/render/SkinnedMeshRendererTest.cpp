/*
 * Checks blend shapes on a skinned renderer: finding them by name, moving vertices by weight, and
 * bounds that follow the result. The fixture gives a one-triangle mesh two shapes that pull its
 * second vertex in opposite directions. Tests set weights on the renderer and read the deformed
 * vertices or bounds, while the mesh itself must stay as it was.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    // Each shape lists one offset per vertex, in vertex order. The members are already constructed
    // when this body runs, although they are declared below it.
    SkinnedMeshRendererTest() {
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->addBlendShape("Smile_Pos", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}});
        mesh->addBlendShape("Smile_Neg", {{0, 0, 0}, {0, -2, 0}, {0, 0, 4}});
        renderer.setSharedMesh(mesh);
    }

    testing::TestWorld world;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>("Face");
    SkinnedMeshRenderer& renderer = world.createObject("Face").addComponent<SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshRendererTest, ShapesAreFoundByNameAndStartAtZero) {
    EXPECT_EQ(renderer.blendShapeCount(), 2);
    EXPECT_EQ(renderer.blendShapeIndex("Smile_Neg"), 1);
    // An unknown name is an ordinary answer, -1, whereas using a bad index throws.
    EXPECT_EQ(renderer.blendShapeIndex("Frown"), -1);
    EXPECT_EQ(renderer.getBlendShapeWeight(1), 0);
    EXPECT_THROW(renderer.getBlendShapeWeight(2), std::out_of_range);
    EXPECT_THROW(renderer.setBlendShapeWeight(-1, 10), std::out_of_range);
    EXPECT_THROW(renderer.setBlendShapeWeight(0, NAN), std::invalid_argument);
}

TEST_F(SkinnedMeshRendererTest, WeightsMoveVerticesByTheirShareOfTheOffsets) {
    struct Case {
        float positive, negative;
        Vec3 second, third;
    };
    // Weights are percentages and the shapes add up. At 50 and 50 the second vertex gets +1 and -1
    // in y and stays put, while the third gets half of 4 in z.
    const Case cases[] = {
        {0, 0, {1, 0, 0}, {0, 1, 0}},     {100, 0, {1, 2, 0}, {0, 1, 0}},
        {25, 0, {1, 0.5f, 0}, {0, 1, 0}}, {50, 50, {1, 0, 0}, {0, 1, 2}},
        {150, 0, {1, 3, 0}, {0, 1, 0}},  // past 100 the shape goes further
    };
    for (const Case& c : cases) {
        // Both weights are set on each pass, so nothing carries over from the previous case.
        renderer.setBlendShapeWeight(0, c.positive);
        renderer.setBlendShapeWeight(1, c.negative);
        auto vertices = renderer.deformedVertices();
        ASSERT_EQ(vertices.size(), 3u);
        EXPECT_EQ(vertices[0], Vec3(0, 0, 0));
        EXPECT_EQ(vertices[1], c.second) << c.positive << " / " << c.negative;
        EXPECT_EQ(vertices[2], c.third) << c.positive << " / " << c.negative;
    }
    EXPECT_EQ(mesh->vertices()[1], Vec3(1, 0, 0));  // the shared mesh is untouched
}

TEST_F(SkinnedMeshRendererTest, BoundsFollowTheDeformationAndTheTransform) {
    renderer.transform().setPosition({5, 0, 0});
    EXPECT_EQ(renderer.bounds().min(), Vec3(5, 0, 0));
    EXPECT_EQ(renderer.bounds().max(), Vec3(6, 1, 0));
    // At full weight the second vertex drops to y = -2 and the third moves to z = 4; the object's
    // 5 along x is then added.
    renderer.setBlendShapeWeight(1, 100);
    EXPECT_EQ(renderer.bounds().min(), Vec3(5, -2, 0));
    EXPECT_EQ(renderer.bounds().max(), Vec3(6, 1, 4));
}

}  // namespace
}  // namespace engine
