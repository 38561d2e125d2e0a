#pragma once
// The settings of stepped platforms (road size, gap between steps, platform lengths) and the
// path utility they are laid out with; generate() builds nothing. The road materials, the
// road profile and the road builder's rebuild switch are not part of it. Main thread.

#include "engine/core/Math.h"
#include "engine/path/BezierPath.h"
#include "shell/generators/Generator.h"

namespace posegame {

class PlatformSteps : public Generator {
public:
    float roadWidth = 3;
    float roadHeight = 0.5f;
    float stepGapHeight = 1;
    float platformLengthMin = 10;
    float platformLengthMax = 10;
    bool flattenSurface = false;

    void generate() override {}

    /// Moves point `index` of `path` by `by`; throws std::out_of_range for a bad index.
    static void movePathPoint(engine::BezierPath& path, int index, engine::Vec3 by) {
        path.setPoint(index, path.point(index) + by);
    }

    static void describe(engine::TypeBuilder<PlatformSteps>& type) {
        using P = PlatformSteps;
        type.field("roadWidth", &P::roadWidth)
            .field("roadHeight", &P::roadHeight)
            .field("stepGapHeight", &P::stepGapHeight)
            .field("platformLengthMin", &P::platformLengthMin)
            .field("platformLengthMax", &P::platformLengthMax)
            .field("flattenSurface", &P::flattenSurface);
    }
};

}  // namespace posegame
