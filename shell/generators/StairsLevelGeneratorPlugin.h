#pragma once
// Places one stairs template per pixel of `stairsColor`. Main thread, while its generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class StairsLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).stairsColor;
    }
};

}  // namespace posegame
