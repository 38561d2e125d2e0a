#pragma once
// Places one ring template per pixel of `ringColor`, logging "Generating ring" first. Main
// thread, while its generator runs.

#include "engine/log/Log.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"

namespace posegame {

class RingLevelGeneratorPlugin : public SinglePrefabLevelGeneratorPlugin {
public:
    engine::Color getColor(const LevelGenerator::Context& context) const override {
        return colorConfig(context).ringColor;
    }
    void handleGeneratingStep(LevelGenerator::Context& context) override {
        engine::Log::info("Generating ring");
        SinglePrefabLevelGeneratorPlugin::handleGeneratingStep(context);
    }
};

}  // namespace posegame
