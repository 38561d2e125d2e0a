/*
 * Keeps the parts of a mesh consistent with one another. The setters for vertices, attributes and
 * triangles check incoming data against what is stored and throw before changing anything, so a
 * failed call leaves the mesh as it was. The vertex count is the common reference: on an empty
 * mesh the vertices go in first, and normals, texture coordinates, colours, triangles and blend
 * shapes are then checked against them.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // The one empty submesh lets setTriangles(indices, 0) work straight after clear().
    subMeshes_.assign(1, {});
    blendShapes_.clear();
    bounds_ = Bounds();
}

template <class T>
void Mesh::requirePerVertex(const std::vector<T>& values, const char* what) const {
    // An empty vector passes whatever the vertex count, which is how an attribute is removed
    // again.
    if (!values.empty() && values.size() != vertices_.size()) {
        throw std::invalid_argument(fmt::format("Mesh '{}': {} {} for {} vertices", name_,
                                                values.size(), what, vertices_.size()));
    }
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
    // Stays -1 without triangles, so such a mesh accepts any count, even 0. A highest index of 23
    // needs at least 24 vertices.
    int highestIndex = -1;
    for (const auto& indices : subMeshes_) {
        for (int index : indices) {
            highestIndex = std::max(highestIndex, index);
        }
    }
    size_t count = vertices.size();
    bool attributesFit = (normals_.empty() || normals_.size() == count) &&
                         (uv_.empty() || uv_.size() == count) &&
                         (colors_.empty() || colors_.size() == count);
    bool shapesFit = std::all_of(blendShapes_.begin(), blendShapes_.end(),
                                 [count](const BlendShape& s) { return s.deltas.size() == count; });
    // Four vertices with four normals can be replaced by four others, but not by five.
    if (highestIndex >= static_cast<int>(count) || !attributesFit || !shapesFit) {
        throw std::invalid_argument(fmt::format(
            "Mesh '{}': {} vertices do not fit its triangles, attributes or blend shapes", name_,
            count));
    }
    vertices_ = std::move(vertices);
    recalculateBounds();
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    requirePerVertex(normals, "normals");
    normals_ = std::move(normals);
}

void Mesh::setUv(std::vector<Vec2> uv) {
    requirePerVertex(uv, "texture coordinates");
    uv_ = std::move(uv);
}

void Mesh::setColors(std::vector<Color> colors) {
    requirePerVertex(colors, "colours");
    colors_ = std::move(colors);
}

void Mesh::setSubMeshCount(int count) {
    // Submeshes that remain keep their triangles; a count of 0 or less becomes 1.
    subMeshes_.resize(std::max(count, 1));
}

void Mesh::requireSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range(
            fmt::format("Mesh '{}' has no submesh {} (it has {})", name_, subMesh, subMeshCount()));
    }
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
    requireSubMesh(subMesh);
    return subMeshes_[subMesh];
}

void Mesh::setTriangles(std::vector<int> indices, int subMesh) {
    requireSubMesh(subMesh);
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument(fmt::format(
            "Mesh '{}': {} triangle indices are not whole triangles", name_, indices.size()));
    }
    // The whole list is checked before the move, so one bad index leaves the submesh's old
    // triangles in place.
    for (int index : indices) {
        if (index < 0 || index >= vertexCount()) {
            throw std::invalid_argument(fmt::format(
                "Mesh '{}': triangle index {} outside {} vertices", name_, index, vertexCount()));
        }
    }
    subMeshes_[subMesh] = std::move(indices);
}

void Mesh::recalculateBounds() {
    // Starting at the first vertex keeps the mesh's origin out of the box: vertices at x = 3 and x
    // = 5 give 3 to 5, not 0 to 5.
    bounds_ = vertices_.empty() ? Bounds() : Bounds(vertices_.front(), Vec3(0));
    for (Vec3 v : vertices_) {
        bounds_.encapsulate(v);
    }
}

void Mesh::addBlendShape(std::string name, std::vector<Vec3> deltaVertices) {
    if (deltaVertices.size() != vertices_.size()) {
        throw std::invalid_argument(
            fmt::format("Mesh '{}': blend shape '{}' has {} offsets for {} vertices", name_, name,
                        deltaVertices.size(), vertices_.size()));
    }
    blendShapes_.push_back({std::move(name), std::move(deltaVertices)});
}

const Mesh::BlendShape& Mesh::blendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        throw std::out_of_range(fmt::format("Mesh '{}' has no blend shape {} (it has {})", name_,
                                            index, blendShapeCount()));
    }
    return blendShapes_[index];
}

const std::string& Mesh::blendShapeName(int index) const {
    return blendShape(index).name;
}

const std::vector<Vec3>& Mesh::blendShapeDeltas(int index) const {
    return blendShape(index).deltas;
}

int Mesh::blendShapeIndex(std::string_view name) const {
    // Scans from index 0, so the earliest of several shapes with the same name wins.
    for (int i = 0; i < blendShapeCount(); ++i) {
        if (blendShapes_[i].name == name) {
            return i;
        }
    }
    return -1;
}

}  // namespace engine
