/*
 * Gives each shape in `shapes` one copy of the prefab, stretched to the shape's box and remembered
 * on the shape.
 */
#include "shell/generators/CarControlGuideLevelGeneratorPlugin.h"

#include "shell/generators/LevelGeneratorColorConfig.h"

namespace posegame {

std::vector<engine::Color> CarControlGuideLevelGeneratorPlugin::keyColors(
    const LevelGenerator::Context& context) const {
    return {colorConfig(context).aiControlGuideColor};
}

void CarControlGuideLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    if (shapes.empty()) {
        return;
    }
    const engine::SceneObject& original = requirePrefab(prefab, "prefab");
    for (const auto& shape : shapes) {
        engine::SceneObject& guide =
            place(context, original, levelPosition(context, shape->bounds.center));
        engine::Vec3 size = shape->bounds.size();
        // Picture width runs along z, so a box 6 wide and 2 high gets y scale 2 and z scale 6; x
        // keeps the template's own.
        guide.transform().setLocalScale({original.transform().localScale().x, size.y, size.x});
        shape->generatedGameObject = &guide;
    }
}

}  // namespace posegame
