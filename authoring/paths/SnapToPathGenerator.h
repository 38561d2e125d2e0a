#pragma once
// Authoring step (a Generator): snaps every top-level PathSnappable of its level onto the
// nearest path of the level, unless it lies nearer than `sidePathDistanceSnappingThreshold`,
// with optional random offsets along the path's normal and about the vertical. Also answers
// closest-path queries. Run by the generate tool, never by the frame loop.

#include "engine/core/Math.h"
#include "engine/path/PathCreator.h"
#include "engine/path/PathSpace.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/Generator.h"

#include <memory>
#include <optional>
#include <vector>

namespace posegame {

class SnapToPathGenerator : public Generator {
public:
    /// Where a point lies against a path: its closest point there and the path's frame.
    struct PathOrientation {
        std::shared_ptr<const engine::VertexPath> path;
        engine::Vec3 position{0};
        engine::Vec3 normal{0};
        /// The path's rotation there reduced to its yaw.
        engine::Quat rotation = engine::math::kIdentity;
        float forwardPathDistance = 0;
        /// From the queried point to `position`.
        float sidePathDistance = 0;
    };

    float sidePathDistanceSnappingThreshold = 0;
    /// World units along the path's normal, scaled by a draw in [-1, 1].
    float positionRandomVariance = 0;
    /// Degrees about the vertical, scaled by a draw in [-1, 1].
    float rotationRandomVariance = 0;
    bool snapPosition = true;
    bool snapRotation = true;

    void generate() override;

    /// The orientation at the nearest of `paths` (the first of equally near ones); none
    /// without paths.
    static std::optional<PathOrientation> getClosestPathOrientation(
        const std::vector<std::shared_ptr<const engine::VertexPath>>& paths,
        engine::Vec3 worldPoint);
    static PathOrientation getPathOrientation(std::shared_ptr<const engine::VertexPath> path,
                                              engine::Vec3 worldPoint);
    static void setPathMode(const std::vector<engine::PathCreator*>& creators,
                            engine::PathSpace space);

    static void describe(engine::TypeBuilder<SnapToPathGenerator>& type);
};

}  // namespace posegame
