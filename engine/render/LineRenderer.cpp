/*
 * Stores the settings of a polyline and derives from them the world positions, the colour at a
 * point of its length, and its box. A gradient with keys overrides the start and end colours, and
 * colorAt() and hasTranslucentColor() must make that choice alike.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

void requireIndex(int index, int count, const std::string& owner) {
    // With 3 positions, 0 to 2 pass and 3 or -1 throws; the vector's own indexing checks nothing.
    if (index < 0 || index >= count) {
        throw std::out_of_range(fmt::format(
            "Line position {} is out of range on '{}' ({} positions)", index, owner, count));
    }
}

}  // namespace

void LineRenderer::describe(TypeBuilder<LineRenderer>& type) {
    type.field("positions", &LineRenderer::positions_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .field("loop", &LineRenderer::loop_)
        .field("startWidth", &LineRenderer::startWidth_)
        .field("endWidth", &LineRenderer::endWidth_)
        .field("startColor", &LineRenderer::startColor_)
        .field("endColor", &LineRenderer::endColor_)
        .field("colorGradient", &LineRenderer::colorGradient_);
}

void LineRenderer::setPositionCount(int count) {
    // Clamped before the cast, as a negative count would become a huge size. Going from 2 to 4
    // keeps the first two and adds two zeros.
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0));
}

Vec3 LineRenderer::getPosition(int index) const {
    requireIndex(index, positionCount(), name());
    return positions_[index];
}

void LineRenderer::setPosition(int index, Vec3 position) {
    requireIndex(index, positionCount(), name());
    positions_[index] = position;
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace_) {
        return positions_;
    }
    std::vector<Vec3> result;
    result.reserve(positions_.size());
    for (Vec3 p : positions_) {
        result.push_back(transform().transformPoint(p));
    }
    return result;
}

Color LineRenderer::colorAt(float along) const {
    if (!colorGradient_.keys().empty()) {
        return colorGradient_.evaluate(along);
    }
    return Color::lerp(startColor_, endColor_, along);
}

bool LineRenderer::hasTranslucentColor() const {
    if (colorGradient_.keys().empty()) {
        // Colours blended between two opaque ends stay opaque, so testing the ends is enough.
        return startColor_.a < 1 || endColor_.a < 1;
    }
    return std::any_of(colorGradient_.keys().begin(), colorGradient_.keys().end(),
                       [](const GradientKey& key) { return key.color.a < 1; });
}

Bounds LineRenderer::bounds() const {
    Bounds box = enclose(worldPositions(), transform().position());
    // The wider end counts: widths of 0.1 and 0.3 expand the box by 0.3.
    box.expand(std::max(startWidth_, endWidth_));
    return box;
}

}  // namespace engine
