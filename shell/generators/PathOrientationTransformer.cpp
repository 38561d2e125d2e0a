/*
 * Answers position and direction queries from one cached vertex path, which getPath() builds when
 * the first query needs it. Queries that take a level-space position treat z as a distance along
 * the path and branch on negative z, where the level is still straight. getDistance() and
 * isWithinAffinity() work the other way round: they take a point in the path's own space and look
 * for the closest place on the path.
 */
#include "shell/generators/PathOrientationTransformer.h"

#include "engine/path/BezierPath.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace posegame {

namespace {

constexpr auto kStop = engine::EndOfPathInstruction::Stop;

}  // namespace

// If buildPath() throws, path_ stays null and the next call tries again. Later changes to
// pathCreator or normalOffset have no effect until reset(), and the returned reference should not
// be kept across it.
const engine::VertexPath& PathOrientationTransformer::getPath() {
    if (!path_) {
        path_ = buildPath();
    }
    return *path_;
}

std::shared_ptr<const engine::VertexPath> PathOrientationTransformer::buildPath() const {
    const engine::PathCreator* creator = pathCreator.get();
    if (!creator) {
        throw std::logic_error("PathOrientationTransformer on '" + name() +
                               "' has no path component (pathCreator)");
    }
    std::shared_ptr<const engine::VertexPath> source = creator->vertexPath();
    if (normalOffset == 0) {
        return source;
    }
    std::vector<engine::Vec3> moved;
    moved.reserve(source->numPoints());
    for (int i = 0; i < source->numPoints(); ++i) {
        moved.push_back(source->localPoint(i) + source->localNormal(i) * normalOffset);
    }
    // The moved points define a new curve with its own length: in a bend it is longer or shorter
    // than the source, and level z then counts along the moved curve.
    engine::BezierPath bezier(moved, false, engine::PathSpace::Xyz);
    return std::make_shared<const engine::VertexPath>(bezier, transform(), creator->maxAngleError(),
                                                      creator->minVertexDistance());
}

engine::Vec3 PathOrientationTransformer::transformPosition(engine::Vec3 position) {
    const engine::VertexPath& path = getPath();
    if (position.z < 0) {
        return position + path.point(0);
    }
    engine::Vec3 onPath = path.pointAtDistance(position.z, kStop);
    // Level x and y are added along the world axes, not turned with the path, while z is replaced.
    // With a path point of (4, 1, 9) at distance 10, level (0, 2, 10) becomes (4, 3, 9).
    return {position.x + onPath.x, position.y + onPath.y, onPath.z};
}

engine::Vec3 PathOrientationTransformer::getTangent(engine::Vec3 position) {
    return position.z < 0 ? engine::math::kForward : getTangentAtDistance(position.z);
}

engine::Vec3 PathOrientationTransformer::getNormal(engine::Vec3 position) {
    // Before the start the level runs straight along +z, so its normal is +x there.
    return position.z < 0 ? engine::math::kRight : getNormalAtDistance(position.z);
}

engine::Quat PathOrientationTransformer::transformRotation(engine::Vec3 position,
                                                           engine::Quat rotation) {
    if (position.z < 0) {
        return rotation;
    }
    static const engine::Quat kQuarterTurnAboutZ =
        engine::math::angleAxis(90, engine::math::kForward);
    // Read from right to left: the object's own rotation applies first, then the quarter turn
    // about z, then the path's rotation at that distance. Quaternion products do not commute, so
    // the order matters.
    return getPath().rotationAtDistance(position.z, kStop) * kQuarterTurnAboutZ * rotation;
}

float PathOrientationTransformer::getDistance(engine::Vec3 position) {
    return getPath().closestDistanceAlongPath(position);
}

engine::Vec3 PathOrientationTransformer::getNormalAtDistance(float distance) {
    return getPath().normalAtDistance(distance, kStop);
}

engine::Vec3 PathOrientationTransformer::getTangentAtDistance(float distance) {
    return getPath().directionAtDistance(distance, kStop);
}

engine::Vec3 PathOrientationTransformer::getPositionAtDistance(float distance) {
    return getPath().pointAtDistance(distance, kStop);
}

bool PathOrientationTransformer::isWithinAffinity(engine::Vec3 position) {
    engine::Vec3 closest = getPositionAtDistance(getDistance(position));
    float dx = closest.x - position.x;
    float dz = closest.z - position.z;
    // Height is left out, so a point far above the track still counts as near. Squares are
    // compared to avoid a root, and the limit itself is outside: dx 2 with dz 0 gives 4 < 4, which
    // is false.
    return dx * dx + dz * dz < kAffinityDistance * kAffinityDistance;
}

}  // namespace posegame
