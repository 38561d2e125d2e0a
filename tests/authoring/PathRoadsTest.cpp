// The path roads: the profile road's arrays and indices against the path's vertex count, its
// texture coordinates and materials, the run-time box road rebuilt on path changes, and the
// mesh holder.

#include "authoring/roads/CurvedRoadMeshCreator.h"
#include "authoring/roads/PathCreatorHolder.h"
#include "authoring/roads/RoadMeshCreator.h"
#include "authoring/roads/RoadSurfaceDefinition.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/authoring/AuthoringFixture.h"
#include "tests/shell/VectorNear.h"

#include <algorithm>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A test makes a path, hangs a road on it with road(), and calls build() for the profile road; the
// run-time road builds itself as the world runs. The expected array sizes are worked out from the
// path's own vertex count, which depends on how the curve is divided, so no test fixes that
// number.
class PathRoadsTest : public AuthoringFixture {
protected:
    /// A path through `anchors` on its own object.
    engine::PathCreator& path(std::vector<Vec3> anchors, bool closed = false) {
        auto& made = object("Path").addComponent<engine::PathCreator>();
        made.bezierPath() = engine::BezierPath(anchors, closed);
        return made;
    }
    /// A path of `segments` straight-ish segments, bending up and down.
    engine::PathCreator& wavyPath(int segments, bool closed = false) {
        // One anchor more than segments, zigzagging between x = 0 and x = 1 in steps of 2 along z.
        // Two segments give (0, 0, 0), (1, 0, 2) and (0, 0, 4).
        std::vector<Vec3> anchors;
        for (int i = 0; i <= segments; ++i) {
            anchors.push_back({i % 2 == 0 ? 0.0f : 1.0f, 0, 2.0f * i});
        }
        return path(anchors, closed);
    }
    /// A road tool below a level object, with a profile of `profile` points and materials.
    template <class T = CurvedRoadMeshCreator>
    T& road(engine::PathCreator& creator, std::vector<Vec2> profile, float height = 0.1f) {
        // A new level and road object per call, so one test can build several roads without their
        // components mixing.
        engine::SceneObject& tool = object("Road", &object("Level").transform());
        auto& surface = tool.addComponent<RoadSurfaceDefinition>();
        surface.points = std::move(profile);
        surface.height = height;
        auto& made = tool.addComponent<T>();
        made.surfaceDefinition = &surface;
        made.roadMaterial = &materialHolder("Road Material");
        made.undersideMaterial = &materialHolder("Underside Material");
        made.setPathCreator(&creator);
        return made;
    }
    // The road refers to a renderer and takes the material from it, which is why a material needs
    // a scene object here. The tests later read the shared material back through the same
    // renderer.
    engine::MeshRenderer& materialHolder(const std::string& name) {
        auto& holder = object(name).addComponent<engine::MeshRenderer>();
        holder.setSharedMaterial(std::make_shared<engine::Material>("Standard", name));
        return holder;
    }
    // Runs the three steps by hand and in this order: the mesh and renderer have to exist before
    // materials can be put on the one and vertices into the other.
    static void build(CurvedRoadMeshCreator& creator) {
        creator.AssignMeshComponents();
        creator.AssignMaterials();
        creator.CreateRoadMesh();
    }
    static int largestIndex(const engine::Mesh& mesh) {
        // Starts at -1, below the first valid index, so a mesh without triangles still compares as
        // less than its vertex count.
        int largest = -1;
        for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
            for (int index : mesh.triangles(sub)) {
                largest = std::max(largest, index);
            }
        }
        return largest;
    }
};

TEST_F(PathRoadsTest, ArraySizesAndIndicesFollowTheStretchOfThePath) {
    struct Case {
        int segments;
        bool closed;
        int points;  // of the profile
        int startIndex;
        int endIndex;  // -1: the path's last index, -2: its vertex count
    };
    const Case cases[] = {{1, false, 3, 0, 0}, {3, false, 3, 0, 0},  {3, false, 2, 0, 5},
                          {5, false, 1, 2, 0}, {5, false, 3, 0, -1}, {5, false, 3, 1, -2},
                          {4, true, 3, 0, 0},  {6, true, 2, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.segments) + " segments, start " +
                     std::to_string(c.startIndex) + ", end " + std::to_string(c.endIndex) +
                     (c.closed ? ", closed" : ""));
        engine::PathCreator& creator = wavyPath(c.segments, c.closed);
        const int count = creator.vertexPath()->numPoints();
        std::vector<Vec2> profile;
        for (int k = 0; k < c.points; ++k) {
            // Points lie at 0.1, 0.3, 0.5 from the centre and the last dips by 0.05. The k > 0
            // test keeps a profile of a single point flat.
            profile.push_back({0.1f + 0.2f * k, k > 0 && k == c.points - 1 ? -0.05f : 0.0f});
        }
        CurvedRoadMeshCreator& made = road(creator, profile);
        made.startIndex = c.startIndex;
        // Turns the table's two codes into numbers now that the path's vertex count is known;
        // other values pass through.
        made.endIndex = c.endIndex == -1 ? count - 1 : (c.endIndex == -2 ? count : c.endIndex);
        build(made);

        // `endIndex` names the last path point used, so the exclusive end is one more: start 3 and
        // end 9 give 7 rings. Zero, or a value at or past the count, means the whole rest of the
        // path.
        const int end = made.endIndex > 0 && made.endIndex < count ? made.endIndex + 1 : count;
        EXPECT_EQ(made.getEndIndexExclusive(), end);
        const int rings = end - c.startIndex;
        const engine::Mesh& mesh = *made.mesh;
        // A ring has 2 * points vertices on top, as the profile is mirrored, as many at the
        // bottom, and 4 for the sides. Two points on 6 rings make 6 * 12 = 72.
        EXPECT_EQ(mesh.vertexCount(), rings * (4 * c.points + 4));
        EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
        EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());
        ASSERT_EQ(mesh.subMeshCount(), 3);
        // The 2 * points vertices across the top form 2 * points - 1 quads between two rings, or 4
        // * points - 2 triangles. With two points and 6 rings that is 6 * 5 * 3 = 90 indices. The
        // sides have one quad left and one right, hence 4 triangles per gap.
        EXPECT_EQ(mesh.triangles(0).size(), size_t((4 * c.points - 2) * (rings - 1) * 3));
        EXPECT_EQ(mesh.triangles(1).size(), mesh.triangles(0).size());
        EXPECT_EQ(mesh.triangles(2).size(), size_t(4 * (rings - 1) * 3));
        // An index at or past the vertex count would make the mesh read outside its arrays; the
        // sizes above would not show that.
        EXPECT_LT(largestIndex(mesh), mesh.vertexCount());
        const engine::VertexPath& along = *creator.vertexPath();
        EXPECT_TRUE(near(mesh.vertices().front(),
                         along.point(c.startIndex) - along.normal(c.startIndex) * profile[0].x,
                         1e-4f))
            << "the first vertex lies on the stretch's first path point, mirrored";
    }
}

TEST_F(PathRoadsTest, AStartAtOrPastTheEndBuildsNothing) {
    engine::PathCreator& creator = wavyPath(2);
    const int count = creator.vertexPath()->numPoints();
    // One start exactly at the end and one well past it, so a ring count of zero and a negative
    // one are both covered.
    for (int start : {count, count + 4}) {
        CurvedRoadMeshCreator& made = road(creator, {{0.1f, 0}, {0.3f, 0}});
        made.startIndex = start;
        build(made);
        // The mesh object is still there, just empty, so code that holds it need not handle a
        // missing mesh.
        EXPECT_EQ(made.mesh->vertexCount(), 0);
        EXPECT_TRUE(made.mesh->triangles(0).empty());
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.mentions("startIndex " + std::to_string(count) + " leaves no vertices"));
}

TEST_F(PathRoadsTest, TheTextureRunsAlongTheStretchAndEachRoadHasItsOwnMaterials) {
    // Two unequal stretches of 10 and 15, so a texture spread evenly over the rings would give 0.5
    // at the middle one and not the expected 10 / 25 = 0.4.
    engine::PathCreator& creator = path({{0, 0, 0}, {0, 0, 10}, {0, 0, 25}});
    CurvedRoadMeshCreator& first = road(creator, {{0.1f, 0}, {0.3f, 0}});
    first.textureTiling = 2;
    build(first);
    const engine::Mesh& mesh = *first.mesh;
    // Two profile points make 12 vertices per ring, so index 12 is the first vertex of the second
    // ring.
    const int ring = 4 * 2 + 4;
    EXPECT_FLOAT_EQ(mesh.uv().front().y, 0);
    EXPECT_FLOAT_EQ(mesh.uv().back().y, 1);
    EXPECT_NEAR(mesh.uv()[ring].y, 10.0f / 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mesh.uv()[0].x, 0.5f) << "copy 0 starts at the centre";
    EXPECT_FLOAT_EQ(mesh.uv()[1].x, 0.0f) << "and runs out to the left edge";
    EXPECT_FLOAT_EQ(mesh.uv()[3].x, 1.0f) << "copy 1 runs out to the right edge";

    const auto& materials = first.meshRenderer->sharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    // The scale grows with the road's length and its tiling; 25 and 2 bring it to 1 here.
    EXPECT_NEAR(materials[0]->mainTextureScale().y, 25 * 2 / 50.0f, 1e-3f);
    EXPECT_EQ(materials[1], materials[2]) << "bottom and side share the underside copy";
    EXPECT_NEAR(materials[1]->mainTextureOffset().x, 0.075f, 1e-6f);
    const engine::Material& shared = *first.roadMaterial->sharedMaterial();
    // Scale and offset depend on the road, so they are written to copies. Written to the shared
    // material, they would change whatever else uses it.
    EXPECT_EQ(shared.mainTextureScale(), Vec2(1, 1)) << "the shared asset is left alone";
    EXPECT_EQ(first.undersideMaterial->sharedMaterial()->mainTextureOffset(), Vec2(0, 0));
    EXPECT_NE(materials[0].get(), &shared);
}

TEST_F(PathRoadsTest, MaterialsNeedBothAndFollowTheBuiltSubmeshes) {
    engine::PathCreator& creator = wavyPath(2);
    CurvedRoadMeshCreator& noUnderside = road(creator, {{0.2f, 0}});
    // The road material is still set, yet the renderer gets none: a missing underside leaves the
    // whole assignment out.
    noUnderside.undersideMaterial = {};
    build(noUnderside);
    EXPECT_TRUE(noUnderside.meshRenderer->sharedMaterials().empty());

    CurvedRoadMeshCreator& topOnly = road(creator, {{0.2f, 0}});
    // Without the bottom, top and side remain. The material list shrinks with the submeshes, as a
    // renderer matches the two by position.
    topOnly.createMeshBottom = false;
    build(topOnly);
    EXPECT_EQ(topOnly.meshRenderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(topOnly.mesh->subMeshCount(), 2);
}

TEST_F(PathRoadsTest, ProfileNormalsAndAFlatBottom) {
    RoadSurfaceDefinition& single = object("Single").addComponent<RoadSurfaceDefinition>();
    single.points = {{0.3f, 0}};
    single.calculateNormals();
    EXPECT_EQ(single.normals, std::vector<Vec2>{Vec2(0, 1)});

    RoadSurfaceDefinition& bent = object("Bent").addComponent<RoadSurfaceDefinition>();
    // A step along x and then one up. The normal of a step (x, y) is (-y, x), giving (0, 1) and
    // (-1, 0). The end points take the normal of their one step, and the corner takes the
    // normalised sum, (-0.7071, 0.7071).
    bent.points = {{0, 0}, {1, 0}, {1, 1}};
    bent.calculateNormals();
    EXPECT_EQ(bent.normals[0], Vec2(0, 1));
    EXPECT_NEAR(bent.normals[1].x, -0.7071f, 1e-4f);
    EXPECT_NEAR(bent.normals[1].y, 0.7071f, 1e-4f);
    EXPECT_EQ(bent.normals[2], Vec2(-1, 0));

    engine::PathCreator& creator = path({{0, 0, 0}, {0, 0, 4}});
    CurvedRoadMeshCreator& flat = road(creator, {{0.1f, 0}, {0.3f, 0}}, 0);
    build(flat);
    const engine::Mesh& mesh = *flat.mesh;
    // Two points mirrored make 4 top vertices, so k + 4 is the bottom vertex below vertex k. At
    // height 0 the two coincide.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(near(mesh.vertices()[k + 4], mesh.vertices()[k])) << "bottom on the top";
        EXPECT_TRUE(near(mesh.normals()[k + 4], mesh.normals()[k])) << "with the top's normals";
    }
}

TEST_F(PathRoadsTest, TheRunTimeRoadRebuildsWhenItsPathChanges) {
    engine::PathCreator& creator = path({{0, 0, 0}, {0, 0, 2}, {0, 0, 5}});
    RoadMeshCreator& made = road<RoadMeshCreator>(creator, {});
    made.roadWidth = 1;
    // Lets the component start, so that it is listening when the path's point is moved on the next
    // line.
    world.frame();
    creator.bezierPath().setPoint(0, {0, 0, -1});
    ASSERT_TRUE(made.mesh);
    // Counted after the point was moved, because a changed curve can be divided into a different
    // number of vertices.
    const int rings = creator.vertexPath()->numPoints();
    const engine::Mesh& mesh = *made.mesh;
    // The 4 vertices and 2 triangles beyond the per-ring counts are one quad that does not repeat
    // along the path.
    EXPECT_EQ(mesh.vertexCount(), 8 * rings + 4);
    EXPECT_EQ(mesh.triangles(0).size(), size_t(2 * (rings - 1) * 3));
    EXPECT_EQ(mesh.triangles(1).size(), size_t(2 * (rings - 1) * 3));
    EXPECT_EQ(mesh.triangles(2).size(), size_t((4 * (rings - 1) + 2) * 3));
    EXPECT_LT(largestIndex(mesh), mesh.vertexCount());
    // Half the width of 1 to the left of the moved first point.
    EXPECT_TRUE(near(mesh.vertices()[0], Vec3(-0.5f, 0, -1), 1e-3f));
    EXPECT_EQ(made.meshHolder()->name(), "Road Mesh Holder");

    creator.bezierPath().setPoint(0, {0, 0, -3});
    // Read through `made.mesh` again and with no frame since the change, so the rebuild has to
    // happen inside the path's change notice.
    EXPECT_TRUE(near(made.mesh->vertices()[0], Vec3(-0.5f, 0, -3), 1e-3f)) << "rebuilt at once";
}

TEST_F(PathRoadsTest, TheHolderKnowsStraightPathsAndRebuildsItsColliderWhilePlaying) {
    struct Case {
        Vec3 end;
        bool straight;
    };
    // A path counts as straight when its ends differ along a single axis. The line to (3, 0, 4)
    // has no bend but runs diagonally, and the one to (0, 2, 4) climbs, so both are refused.
    for (const Case& c : {Case{{4, 0, 0}, true}, Case{{0, 0, 4}, true}, Case{{3, 0, 4}, false},
                          Case{{0, 2, 4}, false}}) {
        PathCreatorHolder& holder = object("Holder").addComponent<PathCreatorHolder>();
        holder.pathCreator = &path({{0, 0, 0}, c.end});
        EXPECT_EQ(holder.isStraightPath(), c.straight);
    }

    engine::PathCreator& creator = wavyPath(2);
    CurvedRoadMeshCreator& made = road(creator, {{0.1f, 0}, {0.3f, 0}});
    build(made);
    engine::SceneObject& holder = *made.meshHolder();
    // Stands for a collider that is already on the holder: it shows whether the call did its work,
    // since it has to survive the first call and be gone after the second.
    holder.addComponent<engine::BoxCollider>();
    auto& link = *holder.getComponent<PathCreatorHolder>();
    EXPECT_EQ(link.pathCreator.get(), &creator);
    link.recreateMeshCollider();
    EXPECT_TRUE(holder.getComponent<engine::BoxCollider>()) << "not before the game runs";
    // One frame sets the world running, and that alone separates the two calls; the second
    // replaces the box with exactly one mesh collider.
    world.frame();
    link.recreateMeshCollider();
    EXPECT_FALSE(holder.getComponent<engine::BoxCollider>());
    EXPECT_EQ(holder.getComponents<engine::MeshCollider>().size(), 1u);
}

}  // namespace
}  // namespace posegame::testing
