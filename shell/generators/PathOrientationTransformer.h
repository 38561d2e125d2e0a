#pragma once
// Bends the straight level space along a path: level z is the distance along the path, level
// x and y are added to the path point; before the path's start (negative z) the level stays
// straight, shifted by the start point, and past its end the end point holds. The path is the
// path component's vertex path, moved sideways by `normalOffset` when that is not 0; it is
// taken on first use and kept until reset(). Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/OrientationTransformer.h"

#include <memory>

namespace posegame {

class PathOrientationTransformer : public OrientationTransformer {
public:
    engine::Ref<engine::PathCreator> pathCreator;
    /// World units the path is moved along its normal (to the right of travel when positive).
    float normalOffset = 0;

    engine::Vec3 transformPosition(engine::Vec3 position) override;
    engine::Vec3 getTangent(engine::Vec3 position) override;
    engine::Vec3 getNormal(engine::Vec3 position) override;
    engine::Quat transformRotation(engine::Vec3 position, engine::Quat rotation) override;
    /// The distance along the path of the path point closest to `position`.
    float getDistance(engine::Vec3 position) override;
    engine::Vec3 getNormalAtDistance(float distance) override;
    engine::Vec3 getTangentAtDistance(float distance) override;
    engine::Vec3 getPositionAtDistance(float distance) override;
    /// The closest path point lies within kAffinityDistance in the horizontal plane.
    bool isWithinAffinity(engine::Vec3 position) override;

    /// The cached path, built on first use; throws std::logic_error without a path component.
    const engine::VertexPath& getPath();
    /// Drops the cached path; the next query takes the path component's current one.
    void reset() { path_.reset(); }

    static void describe(engine::TypeBuilder<PathOrientationTransformer>& type) {
        type.field("pathCreator", &PathOrientationTransformer::pathCreator)
            .field("normalOffset", &PathOrientationTransformer::normalOffset);
        type.method("reset", &PathOrientationTransformer::reset);
    }

private:
    std::shared_ptr<const engine::VertexPath> buildPath() const;

    std::shared_ptr<const engine::VertexPath> path_;
};

}  // namespace posegame
