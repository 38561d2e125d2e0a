#pragma once
// One ring of a road mesh being built: views of the mesh's arrays, where the ring's vertices
// and triangle entries start, and the ring's frame on the path. Made by CurvedRoadMeshCreator
// for each ring and filled by RoadSurfaceDefinition; lives for one build.

#include "engine/core/Math.h"

#include <span>

namespace posegame {

struct RoadVertexContext {
    std::span<engine::Vec3> verts;
    std::span<engine::Vec3> normals;
    std::span<engine::Vec2> uvs;
    std::span<int> trianglesTop;
    std::span<int> trianglesBottom;
    std::span<int> trianglesSide;
    /// Index of the ring's first vertex.
    int offset = 0;
    /// Index of the ring's first entry in the top and bottom arrays.
    int triOffset = 0;
    /// Index of the ring's first entry in the side array.
    int sideTriOffset = 0;
    engine::Vec3 localRight{1, 0, 0};
    engine::Vec3 localUp{0, 1, 0};
    engine::Vec3 pathPointPosition{0};
    /// The texture coordinate along the road at this ring: 0 at the stretch's start, 1 at
    /// its end.
    float alongPath = 0;
};

}  // namespace posegame
