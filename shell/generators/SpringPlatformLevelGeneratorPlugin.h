#pragma once
// Cuts the spring platforms (`greenSpringPlatformColor`) out of the picture as straight runs
// (line fill), tagging their pixels, and places one `prefab` per run at its centre with its
// local x scale set to the run's width. Main thread, while its generator runs.

#include "engine/core/Ref.h"
#include "shell/generators/ShapeLevelGeneratorPlugin.h"

namespace posegame {

class SpringPlatformLevelGeneratorPlugin : public ShapeLevelGeneratorPlugin {
public:
    engine::Ref<engine::SceneObject> prefab;

    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<SpringPlatformLevelGeneratorPlugin>& type) {
        type.field("prefab", &SpringPlatformLevelGeneratorPlugin::prefab);
    }

protected:
    std::vector<engine::Color> keyColors(const LevelGenerator::Context& context) const override;
    Cutting cutting() const override { return {Fill::Line, true}; }
};

}  // namespace posegame
