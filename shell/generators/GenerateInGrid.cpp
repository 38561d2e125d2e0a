/*
 * Fills a grid with child copies of a template and removes them again by name. A second generate()
 * without clearGenerated() in between adds a second set.
 */
#include "shell/generators/GenerateInGrid.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace posegame {

void GenerateInGrid::generate() {
    // Written as a negation so that a NaN count.x stops here too.
    if (!(count.x > 0)) {
        return;
    }
    const engine::SceneObject* original = prefab.get();
    if (!original) {
        engine::Log::error("GenerateInGrid on '" + name() + "' has no template to place");
        return;
    }
    auto& assets = world().service<engine::AssetLibrary>();
    // Half the distance between the first and last item: 3 items of size 2 give (6 - 2) / 2 = 2,
    // placing them at -2, 0 and 2.
    const engine::Vec3 offset = (count * itemSize - itemSize) / 2.0f;
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            for (int z = 0; z < count.z; ++z) {
                engine::SceneObject& item = assets.instantiate(*original, &transform());
                item.transform().setLocalPosition(engine::Vec3(x, y, z) * itemSize - offset);
            }
        }
    }
}

void GenerateInGrid::clearGenerated() {
    const engine::SceneObject* original = prefab.get();
    if (!original) {
        return;
    }
    // Copies are known by name alone, so a renamed child is left in place.
    const std::string itemName = original->name() + "(Clone)";
    std::vector<engine::Ref<engine::SceneObject>> items;
    for (const auto& child : sceneObject().children()) {
        if (child->name() == itemName) {
            items.emplace_back(child.get());
        }
    }
    for (const auto& item : items) {
        if (engine::SceneObject* object = item.get()) {
            world().destroyImmediate(*object);
        }
    }
}

}  // namespace posegame
