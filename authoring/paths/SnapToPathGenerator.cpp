/*
 * Collects the level's path creators, switches them to Xyz space, takes one vertex path from each,
 * and gives every snappable without a snappable ancestor the frame of its nearest path. Nearness
 * is the straight-line distance to each path's closest point; the winner is then queried again for
 * the complete frame. The path space is shared state on the creators, so it is switched before the
 * vertex paths are read and set to Xz when generate() is done. Applying the frame is left to
 * PathSnappable, which also receives this generator.
 */
#include "authoring/paths/SnapToPathGenerator.h"

#include "authoring/paths/PathSnappable.h"
#include "engine/log/Log.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <glm/geometric.hpp>

namespace posegame {
namespace {

/// Puts the paths back on the horizontal plane however the snapping ends.
struct HorizontalAfterwards {
    // Held by reference, so the vector must outlive the guard; generate() declares the vector
    // first, and locals are destroyed in reverse order.
    const std::vector<engine::PathCreator*>& creators;
    ~HorizontalAfterwards() { SnapToPathGenerator::setPathMode(creators, engine::PathSpace::Xz); }
};

// The search starts at the parent so that the snappable's own component cannot count as its
// ancestor.
bool hasSnappableAncestor(const PathSnappable& snappable) {
    const engine::Transform* parent = snappable.transform().parent();
    return TransformUtils::findParent<PathSnappable>(parent, true) != nullptr;
}

}  // namespace

void SnapToPathGenerator::describe(engine::TypeBuilder<SnapToPathGenerator>& type) {
    type.field("sidePathDistanceSnappingThreshold",
               &SnapToPathGenerator::sidePathDistanceSnappingThreshold)
        .field("positionRandomVariance", &SnapToPathGenerator::positionRandomVariance)
        .field("rotationRandomVariance", &SnapToPathGenerator::rotationRandomVariance)
        .field("snapPosition", &SnapToPathGenerator::snapPosition)
        .field("snapRotation", &SnapToPathGenerator::snapRotation);
}

void SnapToPathGenerator::generate() {
    Level* level = Level::of(*this);
    if (!level) {
        engine::Log::error("SnapToPathGenerator on '" + name() + "' lies in no level");
        return;
    }
    std::vector<engine::PathCreator*> creators;
    TransformUtils::findAll(&level->transform(), creators, false);
    setPathMode(creators, engine::PathSpace::Xyz);
    // Its destructor runs at the normal end and also while an exception from the steps below
    // unwinds.
    HorizontalAfterwards restore{creators};
    std::vector<std::shared_ptr<const engine::VertexPath>> paths;
    for (engine::PathCreator* creator : creators) {
        paths.push_back(creator->vertexPath());
    }
    std::vector<PathSnappable*> snappables;
    TransformUtils::findAll(&level->transform(), snappables, false);
    for (PathSnappable* snappable : snappables) {
        if (hasSnappableAncestor(*snappable)) {
            continue;
        }
        std::optional<PathOrientation> orientation =
            getClosestPathOrientation(paths, snappable->transform().position());
        // With a threshold of 2, an object 1.5 units from its path is left alone and one exactly 2
        // units away is snapped.
        if (orientation && orientation->sidePathDistance >= sidePathDistanceSnappingThreshold) {
            snappable->snapToPath(*this, *orientation);
        }
    }
}

std::optional<SnapToPathGenerator::PathOrientation> SnapToPathGenerator::getClosestPathOrientation(
    const std::vector<std::shared_ptr<const engine::VertexPath>>& paths, engine::Vec3 worldPoint) {
    std::shared_ptr<const engine::VertexPath> closest;
    float closestDistance = engine::math::kInfinity;
    for (const auto& path : paths) {
        float along = path->closestDistanceAlongPath(worldPoint);
        engine::Vec3 point = path->pointAtDistance(along, engine::EndOfPathInstruction::Stop);
        float distance = glm::length(point - worldPoint);
        // The null test accepts the first path whatever its distance. The strict comparison then
        // keeps the earlier path on a tie: distances 3, 2, 2 choose the second.
        if (!closest || distance < closestDistance) {
            closest = path;
            closestDistance = distance;
        }
    }
    if (!closest) {
        return std::nullopt;
    }
    return getPathOrientation(closest, worldPoint);
}

SnapToPathGenerator::PathOrientation SnapToPathGenerator::getPathOrientation(
    std::shared_ptr<const engine::VertexPath> path, engine::Vec3 worldPoint) {
    using engine::EndOfPathInstruction;
    PathOrientation orientation;
    float along = path->closestDistanceAlongPath(worldPoint);
    orientation.position = path->pointAtDistance(along, EndOfPathInstruction::Stop);
    orientation.sidePathDistance = glm::length(worldPoint - orientation.position);
    orientation.normal = path->normalAtDistance(along, EndOfPathInstruction::Stop);
    float yaw =
        engine::math::toEuler(path->rotationAtDistance(along, EndOfPathInstruction::Stop)).y;
    orientation.rotation = engine::math::angleAxis(yaw, engine::math::kUp);
    orientation.forwardPathDistance = along;
    // Moved last, because the queries above still go through this pointer.
    orientation.path = std::move(path);
    return orientation;
}

void SnapToPathGenerator::setPathMode(const std::vector<engine::PathCreator*>& creators,
                                      engine::PathSpace space) {
    for (engine::PathCreator* creator : creators) {
        creator->bezierPath().setSpace(space);
    }
}

}  // namespace posegame
