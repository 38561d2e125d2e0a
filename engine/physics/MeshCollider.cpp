#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"

namespace engine {

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    shapeChanged();
}

}  // namespace engine
