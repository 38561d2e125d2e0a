/*
 * Keeps two lookup tables for the blend shapes of one mesh and rebuilds them when the renderer
 * shows a different mesh. Lookups in either direction first run the refresh check and then search
 * their table, so callers need not rebuild after a mesh swap. The failure messages share one
 * builder that names the mapped object.
 */
#include "gameplay/blendshapes/BlendShapeMap.h"

#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <stdexcept>

namespace posegame {

engine::SceneObject& BlendShapeMap::targetObject() const {
    engine::SceneObject* mapped = target.get();
    return mapped ? *mapped : sceneObject();
}

engine::SkinnedMeshRenderer* BlendShapeMap::renderer() const {
    return targetObject().getComponent<engine::SkinnedMeshRenderer>();
}

std::vector<std::string> BlendShapeMap::getBlendShapeNames(const engine::SceneObject& object) {
    std::vector<std::string> names;
    const auto* skinned = object.getComponent<engine::SkinnedMeshRenderer>();
    const engine::Mesh* mesh = skinned ? skinned->sharedMesh().get() : nullptr;
    // The mesh test sits in the loop condition, so a missing renderer or mesh gives an empty list.
    for (int index = 0; mesh && index < mesh->blendShapeCount(); ++index) {
        names.push_back(mesh->blendShapeName(index));
    }
    return names;
}

void BlendShapeMap::generateMaps() {
    map.clear();
    reverseMap.clear();
    engine::SkinnedMeshRenderer* skinned = renderer();
    // Held weakly, so this map does not keep a replaced mesh alive.
    mappedMesh_ = skinned ? skinned->sharedMesh() : nullptr;
    std::vector<std::string> names = getBlendShapeNames(targetObject());
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        // With shapes A, B, A the name A ends at index 2, while reverseMap still holds all three
        // indices.
        map[names[index]] = index;
        reverseMap[index] = names[index];
    }
}

void BlendShapeMap::refreshWhenMeshChanged() {
    engine::SkinnedMeshRenderer* skinned = renderer();
    std::shared_ptr<engine::Mesh> mesh = skinned ? skinned->sharedMesh() : nullptr;
    // Compares mesh identity, not content: shapes altered inside the same mesh object need an
    // explicit generateMaps.
    if (mesh != mappedMesh_.lock()) {
        generateMaps();
    }
}

std::string BlendShapeMap::notFound(std::string_view what) const {
    return "Unable to find blend shape: " + std::string(what) +
           " for object: " + targetObject().name();
}

std::optional<int> BlendShapeMap::tryGetBlendShapeIndex(std::string_view name) {
    refreshWhenMeshChanged();
    auto found = map.find(name);
    if (found == map.end()) {
        engine::Log::error(notFound(name));
        return std::nullopt;
    }
    return found->second;
}

int BlendShapeMap::getBlendShapeIndex(std::string_view name) {
    std::optional<int> index = tryGetBlendShapeIndex(name);
    if (!index) {
        // tryGetBlendShapeIndex has already logged the failure, so this only throws.
        throw std::out_of_range(notFound(name));
    }
    return *index;
}

// The returned reference points into reverseMap and lasts until the maps are rebuilt, which a
// later lookup can cause; copy the name to keep it.
const std::string& BlendShapeMap::getBlendShapeName(int index) {
    refreshWhenMeshChanged();
    auto found = reverseMap.find(index);
    if (found == reverseMap.end()) {
        engine::Log::error(notFound(std::to_string(index)));
        throw std::out_of_range(notFound(std::to_string(index)));
    }
    return found->second;
}

}  // namespace posegame
