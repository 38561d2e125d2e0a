#pragma once
// Places one balance platform per pixel of `blueBalancePlatformColor`. Main thread, while its
// generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class BalancePlatformLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).blueBalancePlatformColor;
    }
};

}  // namespace posegame
