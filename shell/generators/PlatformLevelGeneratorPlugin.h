#pragma once
// Cuts the ground platforms (any of `groundPlatforms`) and the crumbling platforms
// (`crumblingColor`) out of the picture by flood fill, tagging their pixels so that
// collectibles and obstacles find the ground they stand on, and places one box-shaped
// platform per shape: `floatingPlatformPrefab` for ground colours, `crumblingPlatformPrefab`
// for the crumbling one, scaled to the shape (depth 3). Main thread, while its generator runs.

#include "engine/core/Ref.h"
#include "shell/generators/ShapeLevelGeneratorPlugin.h"

namespace posegame {

class PlatformLevelGeneratorPlugin : public ShapeLevelGeneratorPlugin {
public:
    static constexpr float kDepth = 3;

    engine::Ref<engine::SceneObject> floatingPlatformPrefab;
    engine::Ref<engine::SceneObject> crumblingPlatformPrefab;

    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<PlatformLevelGeneratorPlugin>& type) {
        type.field("floatingPlatformPrefab", &PlatformLevelGeneratorPlugin::floatingPlatformPrefab)
            .field("crumblingPlatformPrefab",
                   &PlatformLevelGeneratorPlugin::crumblingPlatformPrefab);
    }

protected:
    std::vector<engine::Color> keyColors(const LevelGenerator::Context& context) const override;
    Cutting cutting() const override { return {Fill::Region, true}; }
};

}  // namespace posegame
