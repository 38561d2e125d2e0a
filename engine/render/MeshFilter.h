#pragma once
// Holds the mesh a MeshRenderer on the same object draws. The mesh is shared with whoever
// else uses it until mesh() gives this filter its own copy. Main thread.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    /// The mesh as given, shared; nullptr when none.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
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

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
