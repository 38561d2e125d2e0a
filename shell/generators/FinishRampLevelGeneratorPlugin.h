#pragma once
// Places the finish ramp on the pixels of `finishRampColor`: one `prefab` per pixel, turned by
// `rotationEuler` (degrees) on top of the template's own rotation. Main thread, while its
// generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class FinishRampLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Vec3 rotationEuler;

    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).finishRampColor;
    }
    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<FinishRampLevelGeneratorPlugin>& type) {
        type.field("rotationEuler", &FinishRampLevelGeneratorPlugin::rotationEuler);
    }
};

}  // namespace posegame
