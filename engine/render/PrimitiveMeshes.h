#pragma once
// Builds the standard shapes as new meshes with normals and texture coordinates, one submesh
// each, centred on the origin: a unit cube, a sphere of radius 0.5, a capsule and a cylinder of
// radius 0.5 and height 2 along Y, a 10 × 10 plane facing +Y and a unit quad facing -Z.

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMeshes {
public:
    /// A new mesh the caller may edit or share.
    static std::shared_ptr<Mesh> create(PrimitiveType type);
};

}  // namespace engine
