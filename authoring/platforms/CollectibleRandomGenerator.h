#pragma once
// Builds the accessibility graph of a colour-coded platform picture: one node per region of
// one of `platformColors` (flood fill), and an edge from a node to every other node a car on it
// can reach (PlatformRandomGenerator::isAccessible, in pixel units). Nothing in the game reads
// the graph yet. Called from the tools; main thread.

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "shell/generators/Generator.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/utils/IntVec2.h"

#include <memory>
#include <string>
#include <vector>

namespace posegame {

class CollectibleRandomGenerator : public Generator {
public:
    struct PlatformNode {
        std::shared_ptr<LevelGenerator::ScannedShape> it;
        std::vector<IntVec2> collectiblePositions;
        /// Indices into `nodes` of the platforms reachable from this one.
        std::vector<size_t> to;
    };

    /// The picture, a sprite name.
    std::string texture;
    std::vector<engine::Color> platformColors;
    int accessibleUnitsCount = 12;
    int maxAccessibleDeltaY = 6;

    /// Filled by generate().
    std::vector<PlatformNode> nodes;

    /// Reads `texture` and builds the graph; throws std::runtime_error when it cannot be read or
    /// holds no platform.
    void generate() override;
    /// The same from a picture already read.
    void generateFrom(std::shared_ptr<const engine::Texture2D> picture);

    static void describe(engine::TypeBuilder<CollectibleRandomGenerator>& type);
};

}  // namespace posegame
