/*
 * Places a prefab copy on each collected pixel and colours the copies in rotation.
 */
#include "shell/generators/DominoLevelGeneratorPlugin.h"

#include "engine/render/Renderer.h"

namespace posegame {

void DominoLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    if (!hasPrefab()) {
        return;
    }
    for (size_t i = 0; i < coordsInTexture.size(); ++i) {
        engine::SceneObject& domino =
            place(context, *prefab, levelPosition(context, coordsInTexture[i]));
        // The check also keeps the modulo below from dividing by zero. With 3 colours, dominoes 0
        // to 4 take colours 0, 1, 2, 0, 1.
        if (!dominoMaterials.empty()) {
            engine::Color color = dominoMaterials[i % dominoMaterials.size()];
            for (engine::Renderer* renderer :
                 domino.getComponentsInChildren<engine::Renderer>(true)) {
                renderer->setDescribedColor(color);
            }
        }
        instances.emplace_back(&domino);
    }
}

}  // namespace posegame
