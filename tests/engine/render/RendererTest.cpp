/*
 * Checks how renderers share and copy materials and meshes, and how their world bounds are worked
 * out. The fixture builds cubes that all start with one mesh and one material, so a test can touch
 * one cube and look for side effects on the others. Asking for material() or mesh() gives the
 * component a copy of its own and keeps it, while the shared variants hand out the common object.
 * The bounds tests move, scale and turn transforms and compare the resulting box with values
 * worked out by hand.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares within a tolerance because rotated bounds go through sines and cosines and are not
// exact in floating point.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RendererTest : public ::testing::Test {
protected:
    // Without a parent the cube stands at the top level. Mesh and material are set through the
    // shared setters, so no copy is made until a test asks for one.
    MeshRenderer& addCube(const char* name, Transform* parent = nullptr) {
        SceneObject& object = world.createObject(name, parent);
        object.addComponent<MeshFilter>().setSharedMesh(cube);
        auto& renderer = object.addComponent<MeshRenderer>();
        renderer.setSharedMaterial(shared);
        return renderer;
    }

    testing::TestWorld world;
    std::shared_ptr<Mesh> cube = PrimitiveMeshes::create(PrimitiveType::Cube);
    std::shared_ptr<Material> shared = std::make_shared<Material>("Unlit", "Skin");
};

TEST_F(RendererTest, TouchedMaterialIsCopiedOnceAndUntouchedRenderersKeepSharing) {
    MeshRenderer& a = addCube("A");
    MeshRenderer& b = addCube("B");
    MeshRenderer& c = addCube("C");
    shared->setColor("_Color2", Color(0, 1, 0));

    std::shared_ptr<Material> own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.material(), own);  // made once
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(own->getColor("_Color2"), Color(0, 1, 0));  // a copy keeps every value
    EXPECT_EQ(own->shaderName(), "Unlit");

    own->setColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(c.sharedMaterial(), shared);

    // Setting a material gives the renderer its own copy too; sharing one again undoes that.
    b.setMaterial(shared);
    EXPECT_NE(b.sharedMaterial(), shared);
    EXPECT_EQ(b.material(), b.sharedMaterial());
    b.setSharedMaterial(shared);
    // The renderer shares again after the line above, so asking for its material must make a copy
    // and not hand out the shared one.
    EXPECT_NE(b.material(), shared);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndEmptyRendererHasNone) {
    auto second = std::make_shared<Material>();
    MeshRenderer& renderer = addCube("Road");
    // The same material fills two slots on purpose: each slot must get its own copy, so slots 1
    // and 2 differ afterwards.
    renderer.setSharedMaterials({shared, second, second});
    auto own = renderer.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], second);
    EXPECT_NE(own[1], own[2]);
    // Vectors of shared pointers compare by address, so this proves the second call returned the
    // same copies and made no new ones.
    EXPECT_EQ(renderer.materials(), own);

    auto& bare = world.createObject("Bare").addComponent<MeshRenderer>();
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_TRUE(bare.materials().empty());
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformChain) {
    Transform& parent = world.createObject("Parent").transform();
    MeshRenderer& renderer = addCube("Cube", &parent);
    expectNear(renderer.bounds().center, {0, 0, 0});
    expectNear(renderer.bounds().size(), {1, 1, 1});

    parent.setPosition({10, 0, 0});
    renderer.transform().setLocalPosition({0, 2, 0});
    renderer.transform().setLocalScale({2, 1, 4});
    // The parent's 10 along x and the child's own 2 along y add up, and the unit cube takes on the
    // child's scale as its size.
    expectNear(renderer.bounds().center, {10, 2, 0});
    expectNear(renderer.bounds().size(), {2, 1, 4});

    // A quarter turn about Y swaps the x and z sizes; an eighth turn widens a unit square's
    // box to its diagonal.
    renderer.transform().setLocalRotation(math::angleAxis(90, math::kUp));
    expectNear(renderer.bounds().size(), {4, 1, 2});
    renderer.transform().setLocalScale({1, 1, 1});
    renderer.transform().setLocalRotation(math::angleAxis(45, math::kUp));
    expectNear(renderer.bounds().size(), {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
    EXPECT_EQ(renderer.layer(), 0);
}

TEST_F(RendererTest, EditingAFiltersOwnMeshLeavesTheSharedOneAlone) {
    MeshRenderer& a = addCube("A");
    addCube("B");
    auto& filter = *a.getComponent<MeshFilter>();
    std::shared_ptr<Mesh> own = filter.mesh();
    EXPECT_NE(own, cube);
    // One colour per vertex, set on the copy only; the shared cube has no colours, so any leak
    // would make its list non-empty.
    own->setColors(std::vector<Color>(own->vertexCount(), Color::clear()));
    EXPECT_TRUE(cube->colors().empty());
    EXPECT_EQ(filter.mesh(), own);
}

TEST_F(RendererTest, LineBoundsUseWorldOrLocalPositions) {
    SceneObject& object = world.createObject("Line");
    object.transform().setPosition({0, 5, 0});
    auto& line = object.addComponent<LineRenderer>();
    // Zero widths keep the line's thickness out of the box, leaving just the two points to
    // determine it.
    line.setStartWidth(0);
    line.setEndWidth(0);
    line.setPositions({{-1, 0, 0}, {3, 2, 0}});
    // The midpoint of (-1, 0, 0) and (3, 2, 0). World positions ignore the object's height of 5;
    // as local positions they are raised by it, and the centre moves to y = 6.
    expectNear(line.bounds().center, {1, 1, 0});
    line.setUseWorldSpace(false);
    expectNear(line.bounds().center, {1, 6, 0});
    expectNear(line.bounds().size(), {4, 2, 0});
    // The line has two points, so index 2 is the first one out of range.
    EXPECT_THROW(line.setPosition(2, {}), std::out_of_range);
}

}  // namespace
}  // namespace engine
