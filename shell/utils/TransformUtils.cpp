/*
 * Holds the non-template part of the class: layer changes over a hierarchy, point and box
 * arithmetic, and a chain of transform setters. The chain starts with set(), which stores its
 * target in one process-wide instance; the setters then read that target, write it at once and
 * return the same instance. A later set() therefore redirects any chain reference still held.
 */
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <stdexcept>

namespace posegame {

using engine::Bounds;
using engine::Vec2;
using engine::Vec3;

engine::World* TransformUtils::getGameScene() {
    return engine::World::current();
}

void TransformUtils::setLayerRecursively(engine::Transform& transform, int layer) {
    transform.sceneObject().setLayer(layer);
    for (const auto& child : transform.sceneObject().children()) {
        setLayerRecursively(child->transform(), layer);
    }
}

TransformUtils& TransformUtils::shared() {
    static TransformUtils instance;
    return instance;
}

TransformUtils& TransformUtils::set(engine::Transform& transform) {
    shared().current_ = &transform;
    return shared();
}

// Writes the whole scale back with one axis replaced: (2, 3, 4) with value 5 becomes (5, 3, 4).
TransformUtils& TransformUtils::localScaleX(float value) {
    Vec3 scale = current().localScale();
    current().setLocalScale({value, scale.y, scale.z});
    return *this;
}

TransformUtils& TransformUtils::localScaleY(float value) {
    Vec3 scale = current().localScale();
    current().setLocalScale({scale.x, value, scale.z});
    return *this;
}

TransformUtils& TransformUtils::localScaleZ(float value) {
    Vec3 scale = current().localScale();
    current().setLocalScale({scale.x, scale.y, value});
    return *this;
}

TransformUtils& TransformUtils::add(float x, float y, float z) {
    current().setPosition(current().position() + Vec3(x, y, z));
    return *this;
}

Vec3 TransformUtils::RotatePointAroundPivot(Vec3 point, Vec3 pivot, engine::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

std::vector<Vec2> TransformUtils::toV2(const std::vector<IntVec2>& points) {
    std::vector<Vec2> result;
    result.reserve(points.size());
    for (const IntVec2& point : points) {
        result.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y));
    }
    return result;
}

Bounds TransformUtils::getBounds(const std::vector<Vec2>& points) {
    if (points.empty()) {
        return {};
    }
    // Starting from the first point instead of zero keeps the origin out of the box: (2, 5) and
    // (4, 3) give (2, 3) to (4, 5).
    Vec2 min = points.front();
    Vec2 max = points.front();
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::fromMinMax({min, 0.0f}, {max, 0.0f});
}

Bounds TransformUtils::encapsulateBounds(const std::vector<Bounds>& boxes) {
    if (boxes.empty()) {
        throw std::invalid_argument("Required at least one bounds instance in provided list");
    }
    // Grows a copy of the first box, so the list stays unchanged and no default box joins the
    // union.
    Bounds result = boxes.front();
    for (size_t i = 1; i < boxes.size(); ++i) {
        result.encapsulate(boxes[i]);
    }
    return result;
}

}  // namespace posegame
