// The bend deformer: points and normals of a mesh bent about an axis, round the bend's start.

#include "engine/render/BendDeformer.h"

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// Compares one component at a time, so a failure names the axis that is off. The tolerance leaves
// room for the rounding of the sine and cosine.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(BendDeformer, BendsPointsAlongTheArcRoundTheOffset) {
    testing::TestWorld world;
    auto& bend = world.createObject("Bent").addComponent<BendDeformer>();
    // A mesh 2 long bent by 90 degrees: an arc of radius 4 / pi.
    const float r = 4 / kPi;
    struct Case {
        const char* name;
        float angle;
        BendAxis axis;
        Vec3 offset;
        Vec3 point;
        Vec3 expected;
    };
    // A point x past the start turns by x / r. For x = 2 that is 2 / (4 / pi) = pi / 2, so (2, 0)
    // lands at (r sin 90°, r (1 - cos 90°)) = (r, r). A height of 0.5 shortens the radius to r -
    // 0.5. At 0 degrees length / angle has no finite value, hence the straight case.
    const Case cases[] = {
        {"straight", 0, BendAxis::Z, Vec3(0), {2, 0.3f, 1}, {2, 0.3f, 1}},
        {"the start stays", 90, BendAxis::Z, Vec3(0), {0, 0.3f, 1}, {0, 0.3f, 1}},
        {"the far end turns a quarter", 90, BendAxis::Z, Vec3(0), {2, 0, 0}, {r, r, 0}},
        {"inside the curve", 90, BendAxis::Z, Vec3(0), {2, 0.5f, 0}, {r - 0.5f, r, 0}},
        {"the other way", -90, BendAxis::Z, Vec3(0), {2, 0, 0}, {r, -r, 0}},
        {"behind the start", 90, BendAxis::Z, Vec3(0), {-2, 0, 0}, {-r, r, 0}},
        {"offset moves the start", 90, BendAxis::Z, {1, 0, 0}, {1, 0.2f, 0}, {1, 0.2f, 0}},
        {"offset, half way",
         90,
         BendAxis::Z,
         {1, 0, 0},
         {2, 0, 0},
         {1 + r * std::sin(kPi / 4), r * (1 - std::cos(kPi / 4)), 0}},
        {"about x: y bends to z", 90, BendAxis::X, Vec3(0), {0.7f, 2, 0}, {0.7f, r, r}},
        {"about y: z bends to x", 90, BendAxis::Y, Vec3(0), {0, 0.7f, 2}, {r, 0.7f, r}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bend.angle = c.angle;
        bend.axis = c.axis;
        bend.offset = c.offset;
        // The 2 is the mesh length over which the whole angle is spread; half of it turns by 45
        // degrees.
        expectNear(bend.bend(c.point, 2), c.expected);
    }
}

// Axis and offset keep their defaults here, and the expected values fit a bend about z from x = 0.
// A normal (0, 1, 0) turned by t becomes (-sin t, cos t, 0).
TEST(BendDeformer, NormalsTurnWithTheSurfaceAndTheMeshStaysAsItIs) {
    testing::TestWorld world;
    auto& bend = world.createObject("Bent").addComponent<BendDeformer>();
    bend.angle = 90;
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    mesh.setNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    std::vector<Vec3> vertices, normals;
    bend.deform(mesh, vertices, normals);
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(normals.size(), 3u);
    expectNear(normals[0], {0, 1, 0});
    expectNear(normals[2], {-1, 0, 0});  // the far end faces back along the length
    const float s = std::sqrt(0.5f);
    expectNear(normals[1], {-s, s, 0});
    expectNear(mesh.vertices()[2], {2, 0, 0});
    EXPECT_NE(vertices[2], mesh.vertices()[2]);
}

}  // namespace
}  // namespace engine
