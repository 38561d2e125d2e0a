#pragma once
// Base of the plugins that cut whole shapes out of the picture: a pixel of an exact key colour
// (alpha included) starts a flood fill or a line fill, whose pixels become one shape, tagged
// with it when the plugin asks. Main thread, while its generator runs.

#include "shell/generators/LevelGeneratorPlugin.h"

#include <memory>
#include <vector>

namespace posegame {

class ShapeLevelGeneratorPlugin : public LevelGeneratorPlugin {
public:
    /// Filled while scanning, in scan order; the scanner's tags point into it.
    std::vector<std::unique_ptr<LevelGenerator::ScannedShape>> shapes;

    bool claimsColor(const LevelGenerator::Context& context,
                     TextureColorScanner::Rgba8 color) const override;
    void handleScanningStep(LevelGenerator::Context& context) override;
    void reset() override { shapes.clear(); }

protected:
    enum class Fill { Region, Line };
    struct Cutting {
        Fill fill = Fill::Region;
        bool tagPixels = false;
    };

    virtual std::vector<engine::Color> keyColors(const LevelGenerator::Context& context) const = 0;
    virtual Cutting cutting() const = 0;

    /// Level-space position of a point in pixel coordinates, relative to the car.
    static engine::Vec3 levelPosition(const LevelGenerator::Context& context, engine::Vec3 pixel);
};

}  // namespace posegame
