/*
 * Places a prefab copy on each collected pixel, all sharing one rotation.
 */
#include "shell/generators/FinishRampLevelGeneratorPlugin.h"

namespace posegame {

void FinishRampLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    if (!hasPrefab()) {
        return;
    }
    // Dereferences the prefab, so it must stay after the check above.
    engine::Quat rotation =
        prefab->transform().localRotation() * engine::math::fromEuler(rotationEuler);
    for (IntVec2 coord : coordsInTexture) {
        instances.emplace_back(&place(context, *prefab, levelPosition(context, coord), rotation));
    }
}

}  // namespace posegame
