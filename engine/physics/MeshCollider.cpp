/*
 * Loads the mesh that content named when the collider awakes, and lets code replace it afterwards.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void MeshCollider::describe(TypeBuilder<MeshCollider>& type) {
    type.field("mesh", &MeshCollider::meshName_);
}

void MeshCollider::awake() {
    if (!sharedMesh_ && !meshName_.empty()) {
        sharedMesh_ = world().service<MeshLibrary>().load(meshName_);
    }
}

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    // With the name gone, an empty mesh set before awake stays empty.
    meshName_.clear();
    shapeChanged();
}

}  // namespace engine
