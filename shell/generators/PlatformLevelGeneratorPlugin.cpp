/*
 * Turns the shapes collected during scanning into platforms, choosing the prefab by the shape's
 * colour and stretching it to the shape's bounds. With no shapes it returns before asking for the
 * car pixel, so a picture without platforms does not fail here.
 */
#include "shell/generators/PlatformLevelGeneratorPlugin.h"

#include "engine/log/Log.h"
#include "shell/generators/LevelGeneratorColorConfig.h"

namespace posegame {

std::vector<engine::Color> PlatformLevelGeneratorPlugin::keyColors(
    const LevelGenerator::Context& context) const {
    const LevelGeneratorColorConfig& config = colorConfig(context);
    std::vector<engine::Color> keys = config.groundPlatforms;
    keys.push_back(config.crumblingColor);
    return keys;
}

void PlatformLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    if (shapes.empty()) {
        return;
    }
    engine::Log::info("Generating shapes: " + carCoord(context).toString());
    const engine::Color crumbling = colorConfig(context).crumblingColor;
    for (const auto& shape : shapes) {
        bool crumbles = isExactColor(TextureColorScanner::toRgba8(shape->color), crumbling);
        // Each prefab is looked up only when a shape needs it, so an unset one throws only if its
        // colour occurs.
        const engine::SceneObject& prefab =
            crumbles ? requirePrefab(crumblingPlatformPrefab, "crumblingPlatformPrefab")
                     : requirePrefab(floatingPlatformPrefab, "floatingPlatformPrefab");
        engine::Vec3 size = shape->bounds.size();
        engine::SceneObject& platform =
            place(context, prefab, levelPosition(context, shape->bounds.center));
        // Picture width runs along level z, so size.x goes last: a shape 12 wide and 2 high gets
        // the scale (3, 2, 12), replacing the prefab's own.
        platform.transform().setLocalScale({kDepth, size.y, size.x});
        shape->generatedGameObject = &platform;
    }
}

}  // namespace posegame
