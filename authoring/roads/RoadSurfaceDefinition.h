#pragma once
// The cross-section a road is extruded with: a 2D profile (x across the road, y up) mirrored
// about the road's centre, and a bottom copy `height` below it. Fills the vertices and
// triangles of one ring for CurvedRoadMeshCreator; holds no scene state. Main thread.

#include "authoring/roads/RoadVertexContext.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

#include <span>
#include <vector>

namespace posegame {

class RoadSurfaceDefinition : public engine::Component {
public:
    std::vector<engine::Vec2> points;
    /// One per point, recomputed before each use.
    std::vector<engine::Vec2> normals;
    /// Not read: the builder maps the texture itself.
    std::vector<engine::Vec2> uvs;
    /// Depth of the bottom copy below the top.
    float height = 0;

    /// Vertices per ring: four copies of the profile and four side vertices.
    int ringVertexCount() const { return 4 * pointCount() + 4; }
    /// Triangles one ring gap adds to the top, and as many to the bottom.
    int gapTriangleCount() const { return 4 * pointCount() - 2; }
    /// Triangles one ring gap adds to the side submesh (both sides closed).
    static constexpr int kGapSideTriangleCount = 4;

    /// Normals across the profile: (0, 1) for a single point; otherwise each point's normal
    /// is perpendicular to the sum of its neighbouring edges.
    void calculateNormals();
    /// Writes the ring's 4n + 4 vertices, normals and texture coordinates at its offset.
    void populateVertices(RoadVertexContext& context);
    /// Writes the triangles joining this ring to the next one at the ring's offsets.
    void populateTriangles(RoadVertexContext& context) const;

    // The last vertex of each profile copy of the ring starting at `offset`.
    engine::Vec3 getRightTopPoint(std::span<const engine::Vec3> verts, int offset) const;
    engine::Vec3 getLeftTopPoint(std::span<const engine::Vec3> verts, int offset) const;
    engine::Vec3 getRightBottomPoint(std::span<const engine::Vec3> verts, int offset) const;
    engine::Vec3 getLeftBottomPoint(std::span<const engine::Vec3> verts, int offset) const;

    static void describe(engine::TypeBuilder<RoadSurfaceDefinition>& type);

private:
    int pointCount() const { return static_cast<int>(points.size()); }
    float acrossU(int point) const;
    void populateCopy(RoadVertexContext& context, int copy) const;
    void populateSides(RoadVertexContext& context) const;
    void populateTopTriangles(RoadVertexContext& context) const;
    void populateBottomTriangles(RoadVertexContext& context) const;
};

}  // namespace posegame
