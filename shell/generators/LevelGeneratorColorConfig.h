#pragma once
// The colour key of the texture-to-level generator: which colour of a picture stands for
// which kind of object. A scene component set by the designer, read by the plugins and the
// random platform generator; compared at 8 bits per channel. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class LevelGeneratorColorConfig : public engine::Component {
public:
    std::vector<engine::Color> groundPlatforms;
    engine::Color crumblingColor;
    engine::Color finishRampColor;
    engine::Color carColor;
    engine::Color aiControlGuideColor;
    engine::Color collectibleStackColor;
    engine::Color redObstacleColor;
    engine::Color stairsColor;
    engine::Color dominosColor;
    engine::Color greenSpringPlatformColor;
    engine::Color blueBalancePlatformColor;
    engine::Color fanColor;
    /// No plugin reads it.
    engine::Color bridgeColor;
    engine::Color ringColor;

    static void describe(engine::TypeBuilder<LevelGeneratorColorConfig>& type) {
        using C = LevelGeneratorColorConfig;
        type.field("groundPlatforms", &C::groundPlatforms)
            .field("crumblingColor", &C::crumblingColor)
            .field("finishRampColor", &C::finishRampColor)
            .field("carColor", &C::carColor)
            .field("aiControlGuideColor", &C::aiControlGuideColor)
            .field("collectibleStackColor", &C::collectibleStackColor)
            .field("redObstacleColor", &C::redObstacleColor)
            .field("stairsColor", &C::stairsColor)
            .field("dominosColor", &C::dominosColor)
            .field("greenSpringPlatformColor", &C::greenSpringPlatformColor)
            .field("blueBalancePlatformColor", &C::blueBalancePlatformColor)
            .field("fanColor", &C::fanColor)
            .field("bridgeColor", &C::bridgeColor)
            .field("ringColor", &C::ringColor);
    }
};

}  // namespace posegame
