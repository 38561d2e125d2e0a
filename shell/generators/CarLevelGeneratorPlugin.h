#pragma once
// Places the car on the pixels of `carColor`; its first pixel is the origin of every
// other plugin's positions. Main thread, while its generator runs.

#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class CarLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).carColor;
    }
};

}  // namespace posegame
