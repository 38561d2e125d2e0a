#pragma once
// A collider made of the triangles of a Mesh (every submesh) in the object's local space.
// Static, it collides with the exact triangles; on a body it uses the convex hull of the
// vertices. The mesh is read when the shape is built: set it again after changing it.
// Content names the mesh ("mesh": "Cube" or a mesh file, see MeshLibrary); it is looked up
// when the collider awakes.

#include "engine/physics/Collider.h"

#include <memory>
#include <string>

namespace engine {

class Mesh;
template <class T>
class TypeBuilder;

class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    /// An empty mesh, or one without triangles, gives the collider no shape. The mesh content
    /// named is forgotten.
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

    /// Content sets mesh.
    static void describe(TypeBuilder<MeshCollider>& type);

protected:
    /// Loads the mesh content named, unless code gave the collider a mesh first.
    void awake() override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::string meshName_;  // the mesh content named, kept for template copies
};

}  // namespace engine
