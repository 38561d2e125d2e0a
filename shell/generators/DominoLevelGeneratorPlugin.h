#pragma once
// Places one domino per pixel of `dominosColor`, colouring the renderers of each in turn with
// the next of `dominoMaterials` (material colours; none keeps the template's). Main thread,
// while its generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

#include <vector>

namespace posegame {

class DominoLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    std::vector<engine::Color> dominoMaterials;

    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).dominosColor;
    }
    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<DominoLevelGeneratorPlugin>& type) {
        type.field("dominoMaterials", &DominoLevelGeneratorPlugin::dominoMaterials);
    }
};

}  // namespace posegame
