/*
 * Turns a picture into a directed graph in two passes. The scan takes one region after another,
 * fills it into a list of points, wraps it in a shape and tags its pixels, keeping it as a node
 * when its colour matches. The second pass tests ordered pairs of nodes and stores the indices of
 * the reachable ones. generate() only loads the picture; generateFrom() replaces the graph.
 */
#include "authoring/platforms/CollectibleRandomGenerator.h"

#include "authoring/platforms/PlatformRandomGenerator.h"
#include "engine/core/World.h"
#include "engine/image/SpriteLibrary.h"
#include "shell/generators/TextureColorScanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace posegame {

void CollectibleRandomGenerator::generate() {
    auto picture = world().service<engine::SpriteLibrary>().load(texture);
    // Checked before generateFrom() clears the nodes, so a failed load leaves an earlier graph in
    // place.
    if (!picture) {
        throw std::runtime_error(fmt::format(
            "picture '{}' of '{}' cannot be read (see the warning above)", texture, name()));
    }
    generateFrom(std::move(picture));
}

void CollectibleRandomGenerator::generateFrom(std::shared_ptr<const engine::Texture2D> picture) {
    nodes.clear();
    TextureColorScanner scanner(std::move(picture));
    while (scanner.next()) {
        std::vector<IntVec2> points;
        scanner.fill(points);
        auto shape =
            std::make_shared<LevelGenerator::ScannedShape>(std::move(points), scanner.color());
        // Tagging comes before the colour test, so regions that do not become nodes are tagged
        // too.
        for (IntVec2 point : shape->points) {
            scanner.tag(point.x, point.y, shape.get());
        }
        // An empty platformColors matches no region and so ends in the exception below.
        bool platform = std::any_of(
            platformColors.begin(), platformColors.end(),
            [&](engine::Color c) { return TextureColorScanner::compareColor(c, shape->color); });
        if (platform) {
            nodes.push_back({std::move(shape), {}, {}});
        }
    }
    if (nodes.empty()) {
        throw std::runtime_error(fmt::format(
            "picture '{}' of '{}' holds no platform of platformColors", texture, name()));
    }
    // Runs after the scan because edges are indices into the finished list. Each direction is
    // tested separately, as reach may hold one way only: three nodes take six tests.
    for (size_t from = 0; from < nodes.size(); ++from) {
        for (size_t to = 0; to < nodes.size(); ++to) {
            if (from != to &&
                PlatformRandomGenerator::isAccessible(nodes[from].it->bounds, nodes[to].it->bounds,
                                                      accessibleUnitsCount, maxAccessibleDeltaY)) {
                nodes[from].to.push_back(to);
            }
        }
    }
}

void CollectibleRandomGenerator::describe(engine::TypeBuilder<CollectibleRandomGenerator>& type) {
    using C = CollectibleRandomGenerator;
    type.field("texture", &C::texture)
        .field("platformColors", &C::platformColors)
        .field("accessibleUnitsCount", &C::accessibleUnitsCount)
        .field("maxAccessibleDeltaY", &C::maxAccessibleDeltaY);
}

}  // namespace posegame
