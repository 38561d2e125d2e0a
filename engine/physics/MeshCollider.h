#pragma once
// A collider made of the triangles of a Mesh (every submesh) in the object's local space.
// Static, it collides with the exact triangles; on a body it uses the convex hull of the
// vertices. The mesh is read when the shape is built: set it again after changing it.

#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class Mesh;

class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    /// An empty mesh, or one without triangles, gives the collider no shape.
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
