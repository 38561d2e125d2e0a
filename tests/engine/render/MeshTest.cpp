/*
 * Checks the mesh container and the built-in primitive shapes. Meshes are filled vertices first,
 * since triangles, normals and blend shapes are checked against the vertex count as they are set.
 * The primitives are then judged by geometry alone: size, centre, and whether winding and normals
 * agree on which side is outside.
 */
#include "engine/render/Mesh.h"

#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MeshTest, BuiltInCodeWithSubmeshesColoursAndBounds) {
    Mesh mesh("Road");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {0, -1, 2}});
    mesh.setColors(std::vector<Color>(4, Color::clear()));
    // Submesh 1 gets no triangles and must read as empty, not as an error.
    mesh.setSubMeshCount(3);
    mesh.setTriangles({0, 2, 1}, 0);
    mesh.setTriangles({0, 3, 2}, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.triangles(1).empty());
    EXPECT_EQ(mesh.triangles(2), (std::vector<int>{0, 3, 2}));
    // Nothing asks for the bounds to be recalculated; they follow from the vertices and triangles
    // set above.
    EXPECT_EQ(mesh.bounds().min(), Vec3(0, -1, 0));
    EXPECT_EQ(mesh.bounds().max(), Vec3(1, 0, 2));

    mesh.clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    // Clearing goes back to a single submesh, not to none.
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_TRUE(mesh.colors().empty());
}

// Three vertices allow indices 0 to 2, so index 3 is refused, as are a triangle list not divisible
// by three and per-vertex lists of another length. Vertices cannot shrink below what existing
// triangles use. A refused call must leave the mesh as it was.
TEST(MeshTest, RefusesDataThatDoesNotFitItsVertices) {
    Mesh mesh("Bad");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setTriangles({0, 1, 2}, 0);
    EXPECT_THROW(mesh.setTriangles({0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.setTriangles({0, 1, 3}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.setTriangles({0, 1, 2}, 1), std::out_of_range);
    EXPECT_THROW(mesh.setNormals({{0, 0, 1}}), std::invalid_argument);
    EXPECT_THROW(mesh.addBlendShape("Short", {{0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(mesh.setVertices({{0, 0, 0}}), std::invalid_argument);  // triangle 0 1 2
    // The refused shape "Short" was not kept, so even index 0 is out of range.
    EXPECT_THROW(mesh.blendShapeName(0), std::out_of_range);
    EXPECT_EQ(mesh.triangles(0), (std::vector<int>{0, 1, 2}));  // nothing changed
    EXPECT_EQ(mesh.vertexCount(), 3);
}

// Names need not be unique. A lookup by name gives the lowest index; the second shape is still
// there under its own index.
TEST(MeshTest, RepeatedShapeNamesFindTheFirst) {
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}});
    mesh.addBlendShape("Blink", {{0, 1, 0}});
    mesh.addBlendShape("Blink", {{0, 2, 0}});
    EXPECT_EQ(mesh.blendShapeCount(), 2);
    EXPECT_EQ(mesh.blendShapeIndex("Blink"), 0);
    EXPECT_EQ(mesh.blendShapeName(1), "Blink");
}

// Every primitive is closed or flat around the origin with outward normals, and each triangle
// runs clockwise seen from the side its normals point to.
TEST(MeshTest, PrimitivesHaveTheirSizeAndFaceOutward) {
    struct Case {
        PrimitiveType type;
        Vec3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto mesh = PrimitiveMeshes::create(c.type);
        SCOPED_TRACE(mesh->name());
        EXPECT_NEAR(glm::length(mesh->bounds().size() - c.size), 0, 1e-4f);
        EXPECT_NEAR(glm::length(mesh->bounds().center), 0, 1e-4f);
        // Must hold before the loop below, which uses vertex indices to read the normals too.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles(0);
        ASSERT_FALSE(t.empty());
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges points to the side from which the corners run
            // clockwise. For (0,0), (0,1), (1,1) in the xy plane it is (0, 0, -1), the side the
            // quad faces.
            Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (glm::length(face) < 1e-6f) {
                continue;  // the collapsed triangles at poles and disc centres
            }
            // Just the sign of the dot products matters, so neither the sum nor the face needs
            // unit length.
            Vec3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
            Vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // A flat shape lies in a plane through the origin, so its normals are at right angles
            // to its centroids and the outward test would give 0. For the closed shapes, outward
            // means away from the origin.
            bool flat = c.size.y == 0 || c.size.z == 0;
            if (glm::dot(face, normal) <= 0 || (!flat && glm::dot(normal, centroid) <= 0)) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    auto quad = PrimitiveMeshes::create(PrimitiveType::Quad);
    EXPECT_EQ(quad->normals()[0], Vec3(0, 0, -1));  // faces a camera looking along +Z
}

}  // namespace
}  // namespace engine
