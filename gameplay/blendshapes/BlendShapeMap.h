#pragma once
// Looks up the blend shapes of one skinned mesh by name: name to index and index to name. Maps
// the mesh of `target` (its own object when not set) when created, and again whenever that
// renderer's mesh has changed since. Placed beside the meshes of blend-shape characters (often
// by BlendShapeModel); read by guide lines, saved states and setters. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace posegame {

class BlendShapeMap : public engine::Behaviour {
public:
    /// The object whose skinned mesh is mapped; empty: this object.
    engine::Ref<engine::SceneObject> target;
    /// Shape name to index (a repeated name keeps its last index); state, built from the mesh.
    std::map<std::string, int, std::less<>> map;
    /// Shape index to name; state, built from the mesh.
    std::map<int, std::string> reverseMap;

    void awake() override { generateMaps(); }

    /// Rebuilds both maps from the target's skinned mesh (empty without one).
    void generateMaps();
    /// The shape names of the object's skinned mesh in index order (none without one).
    static std::vector<std::string> getBlendShapeNames(const engine::SceneObject& object);
    /// The index of `name`, or nothing after logging "Unable to find blend shape: ...".
    std::optional<int> tryGetBlendShapeIndex(std::string_view name);
    /// The index of `name`; a missing name is logged and throws std::out_of_range.
    int getBlendShapeIndex(std::string_view name);
    /// The name of shape `index`; a missing index is logged and throws std::out_of_range.
    const std::string& getBlendShapeName(int index);
    /// The renderer of the mapped object, or nullptr.
    engine::SkinnedMeshRenderer* renderer() const;

    static void describe(engine::TypeBuilder<BlendShapeMap>& type) {
        type.field("target", &BlendShapeMap::target);
    }

private:
    engine::SceneObject& targetObject() const;
    void refreshWhenMeshChanged();
    std::string notFound(std::string_view what) const;

    std::weak_ptr<engine::Mesh> mappedMesh_;
};

}  // namespace posegame
