#pragma once
// Base of the texture-to-level generator's plugins: each claims the pixels of its kind while
// a picture is scanned and creates its objects afterwards. Lives beside the LevelGenerator
// that lists it; called only while that generator runs. Main thread.

#include "engine/core/Behaviour.h"
#include "shell/generators/LevelGenerator.h"

namespace posegame {

class LevelGeneratorPlugin : public engine::Behaviour {
public:
    /// Sees the pixel the scanner stands on.
    virtual void handleScanningStep(LevelGenerator::Context& context) = 0;
    /// Creates the objects for what it claimed.
    virtual void handleGeneratingStep(LevelGenerator::Context& context) = 0;
};

}  // namespace posegame
