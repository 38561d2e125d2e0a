/*
 * Loads the named mesh and gives the object's MeshFilter its own copy, leaving the filter alone
 * when something is missing.
 */
#include "authoring/setters/AssignMeshAtAwake.h"

#include "authoring/KitTarget.h"
#include "engine/assets/ContentError.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"

namespace posegame {

void AssignMeshAtAwake::awake() {
    auto* filter = sceneObject().getComponent<engine::MeshFilter>();
    if (!filter) {
        KitTarget::warnMissing(*this, "MeshFilter on its object");
        return;
    }
    if (mesh.empty()) {
        KitTarget::warnMissing(*this, "mesh");
        return;
    }
    try {
        // The filter is set only after load and copy succeed, so a ContentError leaves its present
        // mesh; other exceptions pass through.
        filter->setSharedMesh(world().service<engine::MeshLibrary>().load(mesh)->copy());
    } catch (const engine::ContentError& error) {
        engine::Log::error("AssignMeshAtAwake on '" + name() + "' keeps its mesh: " + error.what());
    }
}

}  // namespace posegame
