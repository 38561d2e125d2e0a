/*
 * Places one copy of the prefab at the centre of each scanned spring shape. The prefab is required
 * only once there are shapes, so it may stay unset for pictures without this colour.
 */
#include "shell/generators/SpringPlatformLevelGeneratorPlugin.h"

#include "shell/generators/LevelGeneratorColorConfig.h"

namespace posegame {

std::vector<engine::Color> SpringPlatformLevelGeneratorPlugin::keyColors(
    const LevelGenerator::Context& context) const {
    return {colorConfig(context).greenSpringPlatformColor};
}

void SpringPlatformLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    if (shapes.empty()) {
        return;
    }
    const engine::SceneObject& original = requirePrefab(prefab, "prefab");
    for (const auto& shape : shapes) {
        engine::SceneObject& spring =
            place(context, original, levelPosition(context, shape->bounds.center));
        engine::Vec3 scale = original.transform().localScale();
        // Only x follows the picture: a prefab scale of (1, 2, 3) and a shape 6 wide give (6, 2,
        // 3).
        scale.x = shape->bounds.size().x;
        spring.transform().setLocalScale(scale);
        shape->generatedGameObject = &spring;
    }
}

}  // namespace posegame
