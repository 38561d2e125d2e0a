#pragma once
// Cuts the red obstacles (`redObstacleColor`) out of the picture by flood fill and places one
// obstacle per shape by its size: wider than a pixel, `stairCylindersObstacelPrefab` scaled in
// y to its height + 1; a single pixel, `cylinderObstacelPrefab` half a unit below its centre;
// a column, `leaningObstaclePrefab` tilted by `leanDegrees` between the ground to its right
// and the ground below, long enough to bridge their height difference. Main thread, while its
// generator runs.

#include "engine/core/Ref.h"
#include "shell/generators/ShapeLevelGeneratorPlugin.h"

namespace posegame {

class RedObstacleLevelGeneratorPlugin : public ShapeLevelGeneratorPlugin {
public:
    engine::Ref<engine::SceneObject> stairCylindersObstacelPrefab;
    engine::Ref<engine::SceneObject> cylinderObstacelPrefab;
    engine::Ref<engine::SceneObject> leaningObstaclePrefab;
    float leanDegrees = 30;

    void handleGeneratingStep(LevelGenerator::Context& context) override;

    static void describe(engine::TypeBuilder<RedObstacleLevelGeneratorPlugin>& type) {
        using P = RedObstacleLevelGeneratorPlugin;
        type.field("stairCylindersObstacelPrefab", &P::stairCylindersObstacelPrefab)
            .field("cylinderObstacelPrefab", &P::cylinderObstacelPrefab)
            .field("leaningObstaclePrefab", &P::leaningObstaclePrefab)
            .field("leanDegrees", &P::leanDegrees);
    }

protected:
    std::vector<engine::Color> keyColors(const LevelGenerator::Context& context) const override;
    Cutting cutting() const override { return {Fill::Region, false}; }

private:
    void placeLeaning(LevelGenerator::Context& context, LevelGenerator::ScannedShape& shape);
};

}  // namespace posegame
