/*
 * Keeps the link from a road's holder object to its path creator, and offers two helpers: one
 * renews the holder's collider from its current mesh, the other tests the path's shape.
 */
#include "authoring/roads/PathCreatorHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace posegame {

void PathCreatorHolder::describe(engine::TypeBuilder<PathCreatorHolder>& type) {
    type.field("pathCreator", &PathCreatorHolder::pathCreator);
    type.method("recreateMeshCollider", &PathCreatorHolder::recreateMeshCollider);
}

void PathCreatorHolder::recreateMeshCollider() {
    // While the frame count is still 0, the existing colliders stay as they are.
    if (time().frameCount() == 0) {
        return;
    }
    engine::SceneObject& holder = sceneObject();
    // Colliders of every kind are removed, not just mesh colliders, before the new one is added.
    for (engine::Collider* collider : holder.getComponents<engine::Collider>()) {
        world().destroyImmediate(*collider);
    }
    auto& collider = holder.addComponent<engine::MeshCollider>();
    if (const auto* filter = holder.getComponent<engine::MeshFilter>()) {
        collider.setSharedMesh(filter->sharedMesh());
    }
}

bool PathCreatorHolder::isStraightPath() const {
    const engine::PathCreator* creator = pathCreator.get();
    if (!creator) {
        return false;
    }
    engine::Vec3 size = creator->bezierPath().bounds().size();
    // Straight here means level and exactly along x or z: bounds of (0, 0, 8) pass, while a level
    // diagonal of (3, 0, 4) does not.
    return (size.x == 0 || size.z == 0) && size.y == 0;
}

}  // namespace posegame
