/*
 * Looks up the MeshFilter on each call and caches nothing, so a swapped mesh shows at once in
 * mesh() and the world-space bounds().
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* drawn = mesh();
    return drawn ? localToWorld(drawn->bounds()) : Bounds(transform().position(), Vec3(0));
}

}  // namespace engine
