/*
 * Turns a 2D profile into one ring of road vertices and the triangles that join it to the next
 * ring, writing straight into the arrays the context views. A ring of n points is laid out as four
 * profile copies (mirrored top, plain top, mirrored bottom, plain bottom) followed by four side
 * vertices, and the triangle methods and point getters all index by that layout. populateVertices
 * recomputes the normals first, then fills the copies, then the sides that read them back. The
 * caller owns the arrays and must size them and set the offsets beforehand.
 */
#include "authoring/roads/RoadSurfaceDefinition.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <iterator>

namespace posegame {
namespace {

/// A copy's offset below the top whose squared length is below this keeps the top's normals.
constexpr float kFlatOffsetSquared = 1e-10f;

}  // namespace

// Whatever is loaded into normals is replaced by populateVertices; points and height are what
// shape the ring.
void RoadSurfaceDefinition::describe(engine::TypeBuilder<RoadSurfaceDefinition>& type) {
    type.field("points", &RoadSurfaceDefinition::points)
        .field("normals", &RoadSurfaceDefinition::normals)
        .field("uvs", &RoadSurfaceDefinition::uvs)
        .field("height", &RoadSurfaceDefinition::height);
}

// Turns the summed edge direction a quarter turn. For points (0, 0), (1, 0), (1, -1) the middle
// sum is (1, -1), so its normal is about (0.71, 0.71).
void RoadSurfaceDefinition::calculateNormals() {
    const int n = pointCount();
    normals.assign(points.size(), engine::Vec2(0, 1));
    if (n == 1) {
        return;
    }
    for (int k = 0; k < n; ++k) {
        engine::Vec2 along(0);
        if (k > 0) {
            along += points[k] - points[k - 1];
        }
        if (k < n - 1) {
            along += points[k + 1] - points[k];
        }
        float length = glm::length(along);
        // Coinciding points, or edges that cancel out, have no direction; the normal becomes zero
        // instead of a division by zero.
        along = length > 0 ? along / length : engine::Vec2(0);
        normals[k] = engine::Vec2(-along.y, along.x);
    }
}

float RoadSurfaceDefinition::acrossU(int point) const {
    const int n = pointCount();
    return n > 1 ? 0.5f * static_cast<float>(point) / static_cast<float>(n - 1) : 0;
}

// Even copies are mirrored and copies 2 and 3 are lowered by height. Mirroring negates only the x
// parts, so u runs from 0.5 down to 0 on mirrored copies and from 0.5 up to 1 on the others.
void RoadSurfaceDefinition::populateCopy(RoadVertexContext& context, int copy) const {
    const int n = pointCount();
    const bool mirrored = copy % 2 == 0;
    const bool bottom = copy >= 2;
    const float side = mirrored ? -1.0f : 1.0f;
    const float drop = bottom ? height : 0.0f;
    // Bottom normals turn over only from a height of about 0.00001 either way.
    const bool flipNormals = bottom && drop * drop >= kFlatOffsetSquared;
    for (int k = 0; k < n; ++k) {
        const int index = context.offset + copy * n + k;
        const engine::Vec2 p = points[k];
        const engine::Vec2 normal = normals[k];
        context.verts[index] = context.pathPointPosition + context.localRight * (side * p.x) +
                               context.localUp * (p.y - drop);
        engine::Vec3 n3 = context.localRight * (side * normal.x) + context.localUp * normal.y;
        context.normals[index] = flipNormals ? -n3 : n3;
        context.uvs[index] = {0.5f + side * acrossU(k), context.alongPath};
    }
}

void RoadSurfaceDefinition::populateSides(RoadVertexContext& context) const {
    const int n = pointCount();
    for (int copy = 0; copy < 4; ++copy) {
        const int index = context.offset + 4 * n + copy;
        // Repeats the last vertex of each copy so that the side can have its own normal. It needs
        // at least one profile point, because the index steps back one from the copy's end.
        context.verts[index] = context.verts[context.offset + (copy + 1) * n - 1];
        context.normals[index] = copy % 2 == 0 ? -context.localRight : context.localRight;
        context.uvs[index] = {copy < 2 ? 0.0f : 1.0f, context.alongPath};
    }
}

// The order is fixed: populateCopy reads the normals, and populateSides reads the positions
// populateCopy wrote.
void RoadSurfaceDefinition::populateVertices(RoadVertexContext& context) {
    calculateNormals();
    for (int copy = 0; copy < 4; ++copy) {
        populateCopy(context, copy);
    }
    populateSides(context);
}

// Refers to vertices of the following ring, so it suits only rings that have one. With three
// points a ring takes 16 vertices, and the next one starts at offset + 16.
void RoadSurfaceDefinition::populateTriangles(RoadVertexContext& context) const {
    populateTopTriangles(context);
    populateBottomTriangles(context);
    // Each side closed between its top and bottom edge: left (sides 0 and 2), right (1 and 3).
    const int o = context.offset + 4 * pointCount();
    const int p = o + ringVertexCount();
    // Twelve entries, matching kGapSideTriangleCount * 3; a change here must change that constant
    // too.
    const int sideTriangles[] = {p + 0, o + 0, o + 2, o + 2, p + 2, p + 0,
                                 o + 1, p + 1, p + 3, p + 3, o + 3, o + 1};
    std::copy(std::begin(sideTriangles), std::end(sideTriangles),
              context.trianglesSide.begin() + context.sideTriOffset);
}

// Writes 6 + 12 * (n - 1) entries, which is gapTriangleCount() * 3: for three points 30 entries,
// or 10 triangles.
void RoadSurfaceDefinition::populateTopTriangles(RoadVertexContext& context) const {
    const int n = pointCount();
    const int o = context.offset;
    const int p = o + ringVertexCount();
    auto out = context.trianglesTop.begin() + context.triOffset;
    // Joins the first points of both top copies across the centre, which closes the gap when the
    // profile does not begin at x = 0.
    for (int index : {o, p, o + n, o + n, p, p + n}) {
        *out++ = index;
    }
    for (int k = 0; k < n - 1; ++k) {
        // The mirrored copy is wound opposite to the plain one below, because mirroring reverses
        // which way a triangle faces.
        for (int index : {p + k + 1, p + k, o + k, o + k, o + k + 1, p + k + 1}) {
            *out++ = index;
        }
        for (int index :
             {o + n + k, p + n + k, p + n + k + 1, p + n + k + 1, o + n + k + 1, o + n + k}) {
            *out++ = index;
        }
    }
}

// Same entry count and start as the top, but each winding is reversed so that the faces look down.
void RoadSurfaceDefinition::populateBottomTriangles(RoadVertexContext& context) const {
    const int n = pointCount();
    const int o = context.offset;
    const int p = o + ringVertexCount();
    auto out = context.trianglesBottom.begin() + context.triOffset;
    for (int index : {o + 3 * n, p + 2 * n, o + 2 * n, p + 3 * n, p + 2 * n, o + 3 * n}) {
        *out++ = index;
    }
    for (int k = 0; k < n - 1; ++k) {
        for (int index : {o + 2 * n + k, p + 2 * n + k, p + 2 * n + k + 1, p + 2 * n + k + 1,
                          o + 2 * n + k + 1, o + 2 * n + k}) {
            *out++ = index;
        }
        for (int index : {p + 3 * n + k + 1, p + 3 * n + k, o + 3 * n + k, o + 3 * n + k,
                          o + 3 * n + k + 1, p + 3 * n + k + 1}) {
            *out++ = index;
        }
    }
}

// For three points and offset 16 this is entry 18, the end of copy 0; the other getters step on by
// n each.
engine::Vec3 RoadSurfaceDefinition::getRightTopPoint(std::span<const engine::Vec3> verts,
                                                     int offset) const {
    return verts[offset + pointCount() - 1];
}

engine::Vec3 RoadSurfaceDefinition::getLeftTopPoint(std::span<const engine::Vec3> verts,
                                                    int offset) const {
    return verts[offset + 2 * pointCount() - 1];
}

engine::Vec3 RoadSurfaceDefinition::getRightBottomPoint(std::span<const engine::Vec3> verts,
                                                        int offset) const {
    return verts[offset + 3 * pointCount() - 1];
}

engine::Vec3 RoadSurfaceDefinition::getLeftBottomPoint(std::span<const engine::Vec3> verts,
                                                       int offset) const {
    return verts[offset + 4 * pointCount() - 1];
}

}  // namespace posegame
