/*
 * Gathers matching pixels in coordsInTexture during the scan, then places a prefab copy for each
 * in the generating step. That step reads the scanner's tags, so they must be set before it runs.
 */
#include "shell/generators/CollectibleLevelGeneratorPlugin.h"

#include "engine/log/Log.h"
#include "shell/generators/LevelGeneratorColorConfig.h"

namespace posegame {

bool CollectibleLevelGeneratorPlugin::claimsColor(const LevelGenerator::Context& context,
                                                  TextureColorScanner::Rgba8 color) const {
    return isExactColor(color, colorConfig(context).collectibleStackColor);
}

void CollectibleLevelGeneratorPlugin::handleScanningStep(LevelGenerator::Context& context) {
    if (claimsColor(context, context.scanner->color8())) {
        coordsInTexture.push_back(context.scanner->coord());
    }
}

void CollectibleLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    engine::Log::info("Generating collectibles: " + std::to_string(coordsInTexture.size()));
    if (coordsInTexture.empty()) {
        return;
    }
    const engine::SceneObject& original = requirePrefab(prefab, "prefab");
    IntVec2 car = carCoord(context);
    for (IntVec2 coord : coordsInTexture) {
        // y grows upwards, so y - 1 is the pixel directly below. An untagged one drops this
        // collectible alone.
        if (!context.scanner->getTag(coord.x, coord.y - 1)) {
            engine::Log::error("Could not identify platform for a collectible at " +
                               coord.toString());
            continue;
        }
        // Offset from the car's pixel, with picture x becoming z: car (10, 5) and collectible (14,
        // 8) give (0, 3, 4).
        engine::Vec3 position(0, static_cast<float>(coord.y - car.y),
                              static_cast<float>(coord.x - car.x));
        instances.emplace_back(&place(context, original, position));
    }
}

}  // namespace posegame
