/*
 * Destroys or counts the direct children that carry a tag; deeper descendants are not examined.
 */
#include "shell/generators/Generator.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <vector>

namespace posegame {

void Generator::destroyChildrenTagged(const std::string& tag) {
    // Gathered first so the child list is not walked while objects are being destroyed. Each
    // reference is resolved again before use, which skips an object that is already gone.
    std::vector<engine::Ref<engine::SceneObject>> tagged;
    for (const auto& child : sceneObject().children()) {
        if (child->tag() == tag) {
            tagged.emplace_back(child.get());
        }
    }
    for (const auto& object : tagged) {
        if (engine::SceneObject* item = object.get()) {
            world().destroyImmediate(*item);
        }
    }
}

int Generator::countChildrenTagged(const std::string& tag) const {
    int count = 0;
    for (const auto& child : sceneObject().children()) {
        count += child->tag() == tag ? 1 : 0;
    }
    return count;
}

}  // namespace posegame
