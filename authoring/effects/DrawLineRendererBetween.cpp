#include "authoring/effects/DrawLineRendererBetween.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace posegame {

void DrawLineRendererBetween::describe(engine::TypeBuilder<DrawLineRendererBetween>& type) {
    type.field("lineRenderer", &DrawLineRendererBetween::lineRenderer)
        .field("from", &DrawLineRendererBetween::from)
        .field("to", &DrawLineRendererBetween::to)
        .field("clearLineRendererPointsWhenDisablec",
               &DrawLineRendererBetween::clearLineRendererPointsWhenDisablec)
        .field("extendedLength", &DrawLineRendererBetween::extendedLength);
    type.method("evaluate", &DrawLineRendererBetween::evaluate);
}

void DrawLineRendererBetween::start() {
    evaluate();
}

void DrawLineRendererBetween::fixedUpdate() {
    evaluate();
}

void DrawLineRendererBetween::evaluate() {
    engine::LineRenderer* line = lineRenderer.get();
    const engine::Transform* start = from.get();
    const engine::Transform* goal = to.get();
    if (!line || !start || !goal) {
        return;
    }
    const engine::Vec3 origin = start->position();
    engine::Vec3 end = goal->position();
    const float length = glm::length(end - origin);
    if (length > 0) {
        const engine::Vec3 direction = (end - origin) / length;
        if (extendedLength > 0) {
            end += direction * extendedLength;
        }
        const float reach = glm::length(end - origin);
        if (auto hit = world().service<engine::PhysicsWorld>().raycast(origin, direction, reach)) {
            end = hit->point;
        }
    }
    line->setPositions({origin, end});
}

void DrawLineRendererBetween::onDisable() {
    engine::LineRenderer* line = lineRenderer.get();
    const engine::Transform* start = from.get();
    if (clearLineRendererPointsWhenDisablec && line && start) {
        line->setPositions({start->position(), start->position()});
    }
}

}  // namespace posegame
