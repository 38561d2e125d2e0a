#pragma once
// Places one fan template per pixel of `fanColor`. Main thread, while its generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class FanLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).fanColor;
    }
};

}  // namespace posegame
