/*
 * Keeps two lists in step: `points` runs from the object's position through the newest point to
 * the oldest, while `spawnTimes` runs oldest first with one entry per point after index 0. A frame
 * expires old points, drifts the rest, adds a point if the object has moved far enough, and then
 * hands the list to the renderer.
 */
#include "authoring/effects/TrailRendererWithVelocity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

namespace posegame {

void TrailRendererWithVelocity::describe(engine::TypeBuilder<TrailRendererWithVelocity>& type) {
    type.field("lifetime", &TrailRendererWithVelocity::lifetime)
        .field("minimumVertexDistance", &TrailRendererWithVelocity::minimumVertexDistance)
        .field("velocity", &TrailRendererWithVelocity::velocity)
        .field("velocityMultiplier", &TrailRendererWithVelocity::velocityMultiplier);
    type.method("setVelocityMultiplier", &TrailRendererWithVelocity::setVelocityMultiplier)
        .method("RemovePoint", &TrailRendererWithVelocity::RemovePoint);
}

void TrailRendererWithVelocity::awake() {
    line = sceneObject().getComponent<engine::LineRenderer>();
    points = {transform().position()};
    spawnTimes.clear();
    if (engine::LineRenderer* shown = line.get()) {
        shown->setUseWorldSpace(true);
        shown->setPositions(points);
    }
}

void TrailRendererWithVelocity::update() {
    const double now = time().time();
    // The front time belongs to the back point, so expiry can stop at the first time still within
    // `lifetime`.
    while (!spawnTimes.empty() && now - spawnTimes.front() > lifetime) {
        RemovePoint();
    }
    const engine::Vec3 drift = -velocity * time().deltaTime() * velocityMultiplier;
    for (size_t i = 1; i < points.size(); ++i) {
        points[i] += drift;
    }
    const engine::Vec3 here = transform().position();
    // The size test comes first because `points[1]` exists only once a point has been dropped.
    if (points.size() < 2 || glm::length(here - points[1]) > minimumVertexDistance) {
        AddPoint(here);
    }
    points[0] = here;
    if (engine::LineRenderer* shown = line.get()) {
        shown->setPositions(points);
    }
}

void TrailRendererWithVelocity::AddPoint(engine::Vec3 point) {
    if (points.empty()) {
        points.push_back(transform().position());
    }
    // Goes in at index 1 because `update()` overwrites index 0 with the object's position.
    points.insert(points.begin() + 1, point);
    spawnTimes.push_back(time().time());
}

void TrailRendererWithVelocity::RemovePoint() {
    if (points.size() < 2) {
        return;
    }
    points.pop_back();
    if (!spawnTimes.empty()) {
        spawnTimes.pop_front();
    }
}

}  // namespace posegame
