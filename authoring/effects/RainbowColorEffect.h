#pragma once
// Cycles the colour property `colorName` of its renderer's own material through `colors`
// (each dimmed to 2^-0.25 of its brightness, opaque), 0.5 s per colour, endlessly from when it
// starts. An empty list changes nothing. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

namespace posegame {

class RainbowColorEffect : public engine::Component {
public:
    std::vector<engine::Color> colors = {{1, 4 / 255.0f, 0},
                                         {30 / 255.0f, 1, 0},
                                         {4 / 255.0f, 1, 238 / 255.0f},
                                         {1, 0, 240 / 255.0f},
                                         {1, 1, 0}};
    std::string colorName = "_EmissionColor";

    void start() override;

    static void describe(engine::TypeBuilder<RainbowColorEffect>& type);

private:
    engine::Sequence loop_;
};

}  // namespace posegame
