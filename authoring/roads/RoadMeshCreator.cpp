/*
 * Extrudes a box section along a stretch of the path and hands the finished arrays to the mesh.
 * PathUpdated readies components and materials, then calls CreateRoadMesh, which sizes the arrays,
 * has populateRing fill one block of eight vertices per ring, closes the start through populateCap
 * and ends in applyToMesh. The blocks must lie in ring order, because triangle entries are
 * computed from the ring number and the cap copies the first block.
 */
#include "authoring/roads/RoadMeshCreator.h"

#include <algorithm>

namespace posegame {
namespace {

// One ring gap's triangles, relative to the ring's first vertex (the next ring's starts 8 on):
// the top quad, and the left (vertices 4, 5) and right (6, 7) sides.
constexpr int kRoadTriangles[6] = {0, 8, 9, 9, 1, 0};
// Must match the corner order in populateRing: in ring 0, 12, 4, 5 joins the next ring's top left
// to this ring's top left and bottom left.
constexpr int kSideTriangles[12] = {12, 4, 5, 5, 13, 12, 6, 14, 15, 15, 7, 6};
// The start cap, relative to its first vertex: top left, top right, bottom left, bottom right.
constexpr int kCapTriangles[6] = {0, 1, 3, 3, 2, 0};

}  // namespace

struct RoadMeshCreator::Arrays {
    std::vector<engine::Vec3> verts;
    std::vector<engine::Vec3> normals;
    std::vector<engine::Vec2> uvs;
    std::vector<int> road;
    std::vector<int> underside;
    std::vector<int> side;
};

void RoadMeshCreator::PathUpdated() {
    if (!pathCreator()) {
        return;
    }
    // Comes before CreateRoadMesh, which gives up with a warning when there is no mesh.
    AssignMeshComponents();
    AssignMaterials();
    CreateRoadMesh();
}

void RoadMeshCreator::CreateRoadMesh() {
    std::shared_ptr<const engine::VertexPath> path = pathOrWarn();
    const int rings = path ? ringCountOrWarn(*path) : 0;
    if (!mesh) {
        warn("no mesh (run AssignMeshComponents)");
        return;
    }
    // A missing path also counts as zero rings, so both cases pass on empty arrays instead of
    // returning early.
    if (rings == 0) {
        applyToMesh({}, {}, {}, {}, {}, {});
        return;
    }
    // Three rings give 3 * 8 + 4 = 28 vertices, 12 entries each for road and underside, and 2 * 12
    // + 6 = 30 for the side.
    const int vertexCount = rings * kRingVertexCount + kCapVertexCount;
    Arrays arrays;
    // Vertices are written by index and need their full size now; triangle entries are appended,
    // so reserving is enough for them.
    arrays.verts.resize(vertexCount);
    arrays.normals.resize(vertexCount);
    arrays.uvs.resize(vertexCount);
    arrays.road.reserve(6 * (rings - 1));
    arrays.underside.reserve(6 * (rings - 1));
    arrays.side.reserve(12 * (rings - 1) + 6);
    for (int i = 0; i < rings; ++i) {
        populateRing(arrays, ringFrame(*path, startIndex + i), i);
    }
    // Has to follow the loop, since the cap copies positions that ring 0 has written.
    populateCap(arrays, ringFrame(*path, startIndex), rings * kRingVertexCount);
    applyToMesh(std::move(arrays.verts), std::move(arrays.normals), std::move(arrays.uvs),
                std::move(arrays.road), std::move(arrays.underside), std::move(arrays.side));
}

void RoadMeshCreator::populateRing(Arrays& arrays, const RingFrame& frame, int ring) const {
    const engine::Vec3 left = frame.point - frame.right * (roadWidth / 2);
    const engine::Vec3 right = frame.point + frame.right * (roadWidth / 2);
    const engine::Vec3 down = -frame.up * thickness;
    const engine::Vec3 corners[kRingVertexCount] = {left, right,       left + down, right + down,
                                                    left, left + down, right,       right + down};
    const engine::Vec3 normals[kRingVertexCount] = {frame.up,    frame.up,     -frame.up,
                                                    -frame.up,   -frame.right, -frame.right,
                                                    frame.right, frame.right};
    const float across[kRingVertexCount] = {0, 1, 0, 1, 0, 1, 0, 1};
    const int o = ring * kRingVertexCount;
    for (int k = 0; k < kRingVertexCount; ++k) {
        arrays.verts[o + k] = corners[k];
        arrays.normals[o + k] = normals[k];
        arrays.uvs[o + k] = {across[k], frame.along};
    }
    // The last ring has no next ring to join. With three rings there are 28 vertices, and ring 2
    // stops here because 24 >= 28 - 4.
    if ((ring + 1) * kRingVertexCount >= static_cast<int>(arrays.verts.size()) - kCapVertexCount) {
        return;  // the last ring
    }
    for (int entry : kRoadTriangles) {
        arrays.road.push_back(o + entry);
    }
    // The underside is the top quad seen from below: the bottom vertices, wound the other way.
    for (int k = 5; k >= 0; --k) {
        // Ring 0 yields 2, 3, 11, 11, 10, 2.
        arrays.underside.push_back(o + kRoadTriangles[k] + 2);
    }
    for (int entry : kSideTriangles) {
        arrays.side.push_back(o + entry);
    }
}

void RoadMeshCreator::populateCap(Arrays& arrays, const RingFrame& frame, int first) const {
    // Points out of the start face: up (0, 1, 0) and right (1, 0, 0) give (0, 0, -1).
    const engine::Vec3 back = glm::cross(frame.up, frame.right);
    for (int k = 0; k < kCapVertexCount; ++k) {
        arrays.verts[first + k] = arrays.verts[k];
        arrays.normals[first + k] = back;
        arrays.uvs[first + k] = {static_cast<float>(k % 2), 0};
    }
    for (int entry : kCapTriangles) {
        arrays.side.push_back(first + entry);
    }
}

}  // namespace posegame
