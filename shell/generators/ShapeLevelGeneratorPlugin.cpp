/*
 * Collects shapes during scanning for derived plugins, which supply the key colours and the way of
 * cutting and later place the objects. The shapes stay in the list until reset(), because the
 * scanner's tags are plain pointers to them.
 */
#include "shell/generators/ShapeLevelGeneratorPlugin.h"

#include <algorithm>

namespace posegame {

bool ShapeLevelGeneratorPlugin::claimsColor(const LevelGenerator::Context& context,
                                            TextureColorScanner::Rgba8 color) const {
    std::vector<engine::Color> keys = keyColors(context);
    return std::any_of(keys.begin(), keys.end(),
                       [color](engine::Color key) { return isExactColor(color, key); });
}

void ShapeLevelGeneratorPlugin::handleScanningStep(LevelGenerator::Context& context) {
    TextureColorScanner& scanner = *context.scanner;
    if (!claimsColor(context, scanner.color8())) {
        return;
    }
    Cutting how = cutting();
    std::vector<IntVec2> points;
    if (how.fill == Fill::Line) {
        scanner.fillLine(points);
    } else {
        scanner.fill(points);
    }
    // Each shape has its own allocation, so its address, and with it the tags, survives growth of
    // the vector. The points have been moved into the shape and must be read from there.
    auto& shape = *shapes.emplace_back(
        std::make_unique<LevelGenerator::ScannedShape>(std::move(points), scanner.color()));
    if (how.tagPixels) {
        for (IntVec2 point : shape.points) {
            scanner.tag(point.x, point.y, &shape);
        }
    }
}

engine::Vec3 ShapeLevelGeneratorPlugin::levelPosition(const LevelGenerator::Context& context,
                                                      engine::Vec3 pixel) {
    IntVec2 car = carCoord(context);
    // With the car at (5, 6), pixel point (15, 7.5) becomes (0, 1.5, 10).
    return {0, pixel.y - static_cast<float>(car.y), pixel.x - static_cast<float>(car.x)};
}

}  // namespace posegame
