/*
 * On awake, collects the skinned meshes into a list and only then adds the missing maps, so the
 * search is finished before any object gains a component.
 */
#include "gameplay/blendshapes/BlendShapeModel.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

constexpr int kMeshSearchDepth = 5;

}  // namespace

void BlendShapeModel::awake() {
    std::vector<engine::SkinnedMeshRenderer*> meshes;
    TransformUtils::findAll<engine::SkinnedMeshRenderer>(&transform(), meshes, kMeshSearchDepth,
                                                         false);
    for (engine::SkinnedMeshRenderer* mesh : meshes) {
        // Keeps a map that was placed by hand, along with its own target setting.
        if (!mesh->getComponent<BlendShapeMap>()) {
            mesh->sceneObject().addComponent<BlendShapeMap>();
        }
    }
}

}  // namespace posegame
