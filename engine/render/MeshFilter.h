#pragma once
// Holds the mesh a MeshRenderer on the same object draws. The mesh is shared with whoever
// else uses it until mesh() gives this filter its own copy. Content names the mesh ("mesh":
// "Cube" or a mesh file, see MeshLibrary); it is looked up when the filter awakes. Main thread.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
public:
    /// The mesh as given, shared; nullptr when none.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    /// Uses `mesh` as given, shared; the mesh content named is forgotten.
    void setSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
        meshName_.clear();
    }
    /// This filter's own copy of the mesh, made on first use (editing it changes no other
    /// object); nullptr when there is no mesh.
    std::shared_ptr<Mesh> mesh() {
        if (mesh_ && !owned_) {
            mesh_ = mesh_->copy();
            owned_ = true;
        }
        return mesh_;
    }

    static void describe(TypeBuilder<MeshFilter>& type);

    /// Loads the mesh content named, unless code gave the filter a mesh first.
    void awake() override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
    std::string meshName_;  // the mesh content named, kept for template copies
};

}  // namespace engine
