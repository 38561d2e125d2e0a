#pragma once
// A plugin that claims every pixel close to its key colour (red, green and blue each within
// 0.1) and places one copy of `prefab` per claimed pixel, `offset` away from it (x along the
// level, y up), relative to the car. Main thread, while its generator runs.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "shell/generators/LevelGeneratorPlugin.h"

#include <vector>

namespace posegame {

class SinglePrefabLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    engine::Ref<engine::SceneObject> prefab;
    engine::Vec2 offset;
    /// Filled while scanning: the pixels claimed, in scan order.
    std::vector<IntVec2> coordsInTexture;
    /// Filled while generating: one object per claimed pixel.
    std::vector<engine::Ref<engine::SceneObject>> instances;

    /// The key colour.
    virtual engine::Color getColor(const LevelGenerator::Context& context) const = 0;

    /// The first claimed pixel; throws std::out_of_range when none was claimed.
    IntVec2 coordInTexture() const { return coordsInTexture.at(0); }
    /// The first object created; throws std::out_of_range when none was.
    const engine::Ref<engine::SceneObject>& instance() const { return instances.at(0); }

    bool claimsColor(const LevelGenerator::Context& context,
                     TextureColorScanner::Rgba8 color) const override;
    void handleScanningStep(LevelGenerator::Context& context) override;
    void handleGeneratingStep(LevelGenerator::Context& context) override;
    void reset() override;

    static void describe(engine::TypeBuilder<SinglePrefabLevelGeneratorPlugin>& type) {
        type.field("prefab", &SinglePrefabLevelGeneratorPlugin::prefab)
            .field("offset", &SinglePrefabLevelGeneratorPlugin::offset);
    }

protected:
    /// Level-space position of claimed pixel `coord` (offset included).
    engine::Vec3 levelPosition(const LevelGenerator::Context& context, IntVec2 coord) const;
    /// False, with "Prefab undefined" logged, when there is no prefab (an error when pixels
    /// were claimed, since they would make nothing).
    bool hasPrefab() const;
};

}  // namespace posegame
