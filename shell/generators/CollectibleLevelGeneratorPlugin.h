#pragma once
// Claims the collectible pixels (exactly `collectibleStackColor`) and places one `prefab` on
// each; a collectible belongs to the shape tagged directly below it, and one with no shape
// below is an error (it would float). Main thread, while its generator runs.

#include "engine/core/Ref.h"
#include "shell/generators/LevelGeneratorPlugin.h"

#include <vector>

namespace posegame {

class CollectibleLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    engine::Ref<engine::SceneObject> prefab;
    /// Filled while scanning: the pixels claimed, in scan order.
    std::vector<IntVec2> coordsInTexture;
    std::vector<engine::Ref<engine::SceneObject>> instances;

    bool claimsColor(const LevelGenerator::Context& context,
                     TextureColorScanner::Rgba8 color) const override;
    void handleScanningStep(LevelGenerator::Context& context) override;
    void handleGeneratingStep(LevelGenerator::Context& context) override;
    void reset() override {
        coordsInTexture.clear();
        instances.clear();
    }

    static void describe(engine::TypeBuilder<CollectibleLevelGeneratorPlugin>& type) {
        type.field("prefab", &CollectibleLevelGeneratorPlugin::prefab);
    }
};

}  // namespace posegame
