#include "publisher/zq/Sys.h"

#include "engine/core/SceneObject.h"

namespace posegame::zq {

engine::Transform* Sys::FindChild(const engine::Transform& trans, std::string_view goName) {
    const auto& children = trans.sceneObject().children();
    for (const auto& child : children) {
        if (child->name() == goName) {
            return &child->transform();
        }
    }
    for (const auto& child : children) {
        if (engine::Transform* found = FindChild(child->transform(), goName)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace posegame::zq
