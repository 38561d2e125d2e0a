/*
 * Exposes the mesh name to content and resolves it through the world's MeshLibrary on awake,
 * unless a mesh is already set.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void MeshFilter::describe(TypeBuilder<MeshFilter>& type) {
    type.field("mesh", &MeshFilter::meshName_);
}

void MeshFilter::awake() {
    if (!mesh_ && !meshName_.empty()) {
        mesh_ = world().service<MeshLibrary>().load(meshName_);
    }
}

}  // namespace engine
