/*
 * Checks the layer on each enabling and only then applies it to the whole hierarchy.
 */
#include "authoring/setters/AssignLayer.h"

#include "engine/core/LayerTable.h"
#include "engine/log/Log.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void AssignLayer::onEnable() {
    // Valid indices end at kCount - 1, so kCount itself is refused too.
    if (layer < 0 || layer >= engine::LayerTable::kCount) {
        engine::Log::warning("AssignLayer on '" + name() + "' has layer " + std::to_string(layer) +
                             ", outside 0.." + std::to_string(engine::LayerTable::kCount - 1) +
                             "; no layer is changed");
        return;
    }
    TransformUtils::setLayerRecursively(transform(), layer);
}

}  // namespace posegame
