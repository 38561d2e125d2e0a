#pragma once
// Geometry built in code or loaded: vertices with optional normals, texture coordinates and
// colours, triangles per submesh, local bounds and named blend shapes. Shared through
// std::shared_ptr, not a scene object. Front faces run clockwise seen from the front.

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    /// A new Mesh with the same values.
    std::shared_ptr<Mesh> copy() const { return std::make_shared<Mesh>(*this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Removes every vertex, attribute, triangle and blend shape; one empty submesh remains.
    void clear();

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    /// Replaces the vertices and recomputes the bounds. Throws std::invalid_argument when a
    /// triangle, an attribute or a blend shape no longer fits the new count (clear() first).
    void setVertices(std::vector<Vec3> vertices);

    // Per-vertex attributes: empty, or one entry per vertex (else std::invalid_argument).
    const std::vector<Vec3>& normals() const { return normals_; }
    void setNormals(std::vector<Vec3> normals);
    const std::vector<Vec2>& uv() const { return uv_; }
    void setUv(std::vector<Vec2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Grows with empty submeshes or drops the last ones; at least 1.
    void setSubMeshCount(int count);
    /// Three indices per triangle. Throws std::out_of_range for a missing submesh.
    const std::vector<int>& triangles(int subMesh) const;
    /// Throws std::invalid_argument unless the count is a multiple of 3 and every index names
    /// a vertex, std::out_of_range for a missing submesh.
    void setTriangles(std::vector<int> indices, int subMesh);

    /// Box around every vertex, in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    /// Adds a shape of one position offset per vertex (else std::invalid_argument); the
    /// offsets apply in full at weight 100. Names may repeat.
    void addBlendShape(std::string name, std::vector<Vec3> deltaVertices);
    /// Throws std::out_of_range for a missing shape.
    const std::string& blendShapeName(int index) const;
    const std::vector<Vec3>& blendShapeDeltas(int index) const;
    /// The first shape of that name, or -1.
    int blendShapeIndex(std::string_view name) const;

private:
    struct BlendShape {
        std::string name;
        std::vector<Vec3> deltas;
    };

    const BlendShape& blendShape(int index) const;
    void requireSubMesh(int subMesh) const;
    template <class T>
    void requirePerVertex(const std::vector<T>& values, const char* what) const;

    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

}  // namespace engine
