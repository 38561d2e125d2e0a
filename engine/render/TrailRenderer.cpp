/*
 * Keeps a trail as two parallel arrays, oldest point first, trimmed at the front and extended at
 * the back by each late update.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine {

void TrailRenderer::describe(TypeBuilder<TrailRenderer>& type) {
    type.field("time", &TrailRenderer::time_)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance_)
        .field("emitting", &TrailRenderer::emitting_)
        .field("startWidth", &TrailRenderer::startWidth_)
        .field("endWidth", &TrailRenderer::endWidth_)
        .field("startColor", &TrailRenderer::startColor_)
        .field("endColor", &TrailRenderer::endColor_);
    type.method("clear", &TrailRenderer::clear);
}

void TrailRenderer::clear() {
    positions_.clear();
    times_.clear();
    lastRecorded_.reset();
}

void TrailRenderer::lateUpdate() {
    double now = Component::time().time();
    size_t expired = 0;
    // Times are appended in order, so expired points form a prefix. With time_ 5 at now 12, a
    // point from 6.5 goes and one from 7 stays.
    while (expired < times_.size() && now - times_[expired] > time_) {
        ++expired;
    }
    positions_.erase(positions_.begin(), positions_.begin() + static_cast<long>(expired));
    times_.erase(times_.begin(), times_.begin() + static_cast<long>(expired));
    // Comes after the trimming, so a trail switched off still runs out.
    if (!emitting_) {
        return;
    }
    Vec3 here = transform().position();
    // An object at rest adds nothing, even once its points have all expired.
    if (!lastRecorded_ || glm::distance(here, *lastRecorded_) >= minVertexDistance_) {
        positions_.push_back(here);
        times_.push_back(now);
        lastRecorded_ = here;
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds box = enclose(positions_, transform().position());
    // Widths 0.2 and 1 expand by 1.
    box.expand(std::max(startWidth_, endWidth_));
    return box;
}

}  // namespace engine
