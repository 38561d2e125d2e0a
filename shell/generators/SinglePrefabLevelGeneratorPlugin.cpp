/*
 * Remembers claimed pixels during scanning and turns each into a copy of the prefab during
 * generation. Both lists last until reset(), so other plugins can ask for the first pixel or
 * object in between.
 */
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

#include "engine/log/Log.h"
#include "shell/utils/ColorUtils.h"

#include <fmt/format.h>

namespace posegame {

bool SinglePrefabLevelGeneratorPlugin::claimsColor(const LevelGenerator::Context& context,
                                                   TextureColorScanner::Rgba8 color) const {
    // The key takes the same trip through 8 bits as the scanned pixel, so both sides carry the
    // same rounding before the tolerant comparison.
    engine::Color key =
        TextureColorScanner::toColor(TextureColorScanner::toRgba8(getColor(context)));
    return ColorUtils::equalRgb(TextureColorScanner::toColor(color), key);
}

void SinglePrefabLevelGeneratorPlugin::handleScanningStep(LevelGenerator::Context& context) {
    if (claimsColor(context, context.scanner->color8())) {
        coordsInTexture.push_back(context.scanner->coord());
    }
}

void SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    // An unset prefab is only logged here, not thrown, so the run goes on without these objects.
    if (!hasPrefab()) {
        return;
    }
    for (IntVec2 coord : coordsInTexture) {
        engine::Vec3 position = levelPosition(context, coord);
        engine::SceneObject& created = place(context, *prefab, position);
        // This logs the straight level-space position, before place() bends it along the track.
        engine::Log::info(fmt::format("Generating instance at ({}, {}, {}) for {}", position.x,
                                      position.y, position.z, typeName()));
        instances.emplace_back(&created);
    }
}

void SinglePrefabLevelGeneratorPlugin::reset() {
    // Pixels left over from an earlier picture would be placed again, and coordInTexture() would
    // still return the old first one.
    coordsInTexture.clear();
    instances.clear();
}

engine::Vec3 SinglePrefabLevelGeneratorPlugin::levelPosition(const LevelGenerator::Context& context,
                                                             IntVec2 coord) const {
    IntVec2 car = carCoord(context);
    // With the car at (2, 1) and offset (0.5, 1), pixel (12, 3) becomes (0, 3, 10.5).
    return {0, static_cast<float>(coord.y - car.y) + offset.y,
            static_cast<float>(coord.x - car.x) + offset.x};
}

bool SinglePrefabLevelGeneratorPlugin::hasPrefab() const {
    if (prefab.get()) {
        return true;
    }
    std::string message = fmt::format("Prefab undefined ({} on '{}')", typeName(), name());
    if (coordsInTexture.empty()) {
        engine::Log::warning(message);
    } else {
        engine::Log::error(message +
                           fmt::format(": {} claimed pixels make nothing", coordsInTexture.size()));
    }
    return false;
}

}  // namespace posegame
