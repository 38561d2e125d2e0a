#pragma once
// Cuts the car-control guides (`aiControlGuideColor`) out of the picture by flood fill and
// places one `prefab` per shape at its centre, scaled in y and z to the shape. Main thread,
// while its generator runs.

#include "engine/core/Ref.h"
#include "shell/generators/ShapeLevelGeneratorPlugin.h"

namespace posegame {

class CarControlGuideLevelGeneratorPlugin : public ShapeLevelGeneratorPlugin {
public:
    engine::Ref<engine::SceneObject> prefab;

    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<CarControlGuideLevelGeneratorPlugin>& type) {
        type.field("prefab", &CarControlGuideLevelGeneratorPlugin::prefab);
    }

protected:
    std::vector<engine::Color> keyColors(const LevelGenerator::Context& context) const override;
    Cutting cutting() const override { return {Fill::Region, false}; }
};

}  // namespace posegame
