/*
 * Sorts the scanned red shapes by width, then height, and places a matching obstacle for each. The
 * leaning kind also depends on the tags that other plugins left on the scanner's pixels, so
 * scanning must be complete before generation starts.
 */
#include "shell/generators/RedObstacleLevelGeneratorPlugin.h"

#include "engine/log/Log.h"
#include "shell/generators/LevelGeneratorColorConfig.h"

#include <cmath>
#include <numbers>

namespace posegame {

std::vector<engine::Color> RedObstacleLevelGeneratorPlugin::keyColors(
    const LevelGenerator::Context& context) const {
    return {colorConfig(context).redObstacleColor};
}

void RedObstacleLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
    engine::Log::info("Generating red obstacles: " + std::to_string(shapes.size()));
    if (shapes.empty()) {
        return;
    }
    for (const auto& shape : shapes) {
        engine::Vec3 size = shape->bounds.size();
        engine::Vec3 centre = shape->bounds.center;
        // Width is tested first, so a wide shape lands here whatever its height. A shape 4 pixels
        // high gets a y scale of 5, while x and z stay as in the prefab.
        if (size.x > 1) {
            const auto& prefab =
                requirePrefab(stairCylindersObstacelPrefab, "stairCylindersObstacelPrefab");
            engine::SceneObject& obstacle = place(context, prefab, levelPosition(context, centre));
            engine::Vec3 scale = prefab.transform().localScale();
            scale.y = size.y + 1;
            obstacle.transform().setLocalScale(scale);
            shape->generatedGameObject = &obstacle;
        } else if (size.y <= 1) {
            const auto& prefab = requirePrefab(cylinderObstacelPrefab, "cylinderObstacelPrefab");
            shape->generatedGameObject =
                &place(context, prefab, levelPosition(context, centre - engine::Vec3(0, 0.5f, 0)));
        } else {
            placeLeaning(context, *shape);
        }
    }
}

void RedObstacleLevelGeneratorPlugin::placeLeaning(LevelGenerator::Context& context,
                                                   LevelGenerator::ScannedShape& shape) {
    const TextureColorScanner& scanner = *context.scanner;
    int x = static_cast<int>(std::lround(shape.bounds.center.x));
    // Bounds reach half a pixel beyond the outer pixel centres, so half is taken off to get back
    // to pixel rows. A column over rows 4 to 6 has bounds 3.5 to 6.5, giving top 6 and bottom 4;
    // the ground is then looked up at (x + 1, 6) and (x, 3).
    int top = static_cast<int>(std::lround(shape.bounds.max().y - 0.5f));
    int bottom = static_cast<int>(std::lround(shape.bounds.min().y + 0.5f));
    const LevelGenerator::ScannedShape* right = scanner.getTag(x + 1, top);
    const LevelGenerator::ScannedShape* below = scanner.getTag(x, bottom - 1);
    // An untagged neighbour means no known ground there. This shape is then logged and left
    // without an object, and the caller goes on with the next one.
    if (!right || !below) {
        engine::Log::error("Cannot recognize red obstacle's ground at " +
                           IntVec2(x, bottom).toString());
        return;
    }
    const auto& prefab = requirePrefab(leaningObstaclePrefab, "leaningObstaclePrefab");
    float rise = right->bounds.max().y - below->bounds.max().y;
    float tilt = leanDegrees * std::numbers::pi_v<float> / 180;
    // Multiplied on the right, the lean turns about the prefab's own x axis, before its template
    // rotation.
    engine::Quat rotation =
        prefab.transform().localRotation() * engine::math::fromEuler({leanDegrees, 0, 0});
    engine::SceneObject& obstacle =
        place(context, prefab, levelPosition(context, shape.bounds.center), rotation);
    engine::Vec3 scale = prefab.transform().localScale();
    // The height difference is the upright side of a right triangle and the obstacle its slanted
    // side. A rise of 3 at 30 degrees needs 3 / 0.866, about 3.46.
    scale.y = std::abs(rise) / std::cos(tilt);
    obstacle.transform().setLocalScale(scale);
    shape.generatedGameObject = &obstacle;
}

}  // namespace posegame
