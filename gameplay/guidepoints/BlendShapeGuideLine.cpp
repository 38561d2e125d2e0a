/*
 * Turns the position of a guide point's handle along this line into blend shape weights, and
 * measures how far the handle is from the target. The line's local x runs from -0.5 to 0.5, the
 * positive shape on one half and the negative on the other. awake finds the owning guide point;
 * start reads the mesh's weights as the target, zeroes them and computes the first state; update
 * repeats the computation as the handle moves. The last handle position is the shared state that
 * updateBlendShapes works from, so it is stored before each such call.
 */
#include "gameplay/guidepoints/BlendShapeGuideLine.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace posegame {

namespace {

/// A line with a shape on one side only keeps this share of its box, towards that side.
constexpr float kOneSidedBoundsScale = 0.65f;
constexpr float kOneSidedBoundsShift = 0.25f;
/// The two indices a line moving a transform writes, so that both sides exist.
constexpr int kTransformPositiveSide = 1;
constexpr int kTransformNegativeSide = 2;

}  // namespace

void BlendShapeGuideLine::awake() {
    // The full or current box is enough here; start computes it again once resolveShapes has
    // settled which sides have a shape.
    recalculateBounds();
    point = TransformUtils::findParent<BlendShapeGuidePoint>(&transform(), true);
}

void BlendShapeGuideLine::start() {
    // Must come first: it fills in the two original weights that the target is made from.
    resolveShapes();
    // Weights of 0 to 100 map to half the line on each side: a positive weight of 60 gives 0.3, a
    // negative weight of 100 gives -0.5.
    targetX = (originalPositiveBlendShapeValue - originalNegativeBlendShapeValue) / 100 * 0.5f;
    if (engine::Transform* handle = controlPoint()) {
        lastControlPointPosition = handle->position();
    }
    recalculateBounds();
    updateBlendShapes();
}

void BlendShapeGuideLine::reportContentError(const std::string& reason) const {
    engine::Log::error(fmt::format("BlendShapeGuideLine '{}': {}", sceneObject().name(), reason));
}

void BlendShapeGuideLine::resolveShapes() {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    if (!mesh) {
        // A line with neither a mesh nor shape names is accepted without a report; only names that
        // have no mesh to apply to are an error.
        if (!blendShapeName.empty() || !positionBlendShapeName.empty() ||
            !negativeBlendShapeName.empty()) {
            reportContentError("names blend shapes but has no skinnedMeshRenderer");
        }
        return;
    }
    map = mesh->getComponent<BlendShapeMap>();
    if (!map) {
        reportContentError("the renderer '" + mesh->name() +
                           "' has no BlendShapeMap; the line sets no weight");
        return;
    }
    // A common name replaces both side names. For example "Smile" becomes "Smile_Pos" and
    // "Smile_Neg", while a centred line uses "Smile" itself for both sides.
    if (!blendShapeName.empty()) {
        positionBlendShapeName = centered ? blendShapeName : blendShapeName + "_Pos";
        negativeBlendShapeName = centered ? blendShapeName : blendShapeName + "_Neg";
    }
    positiveBlendShapeIndex = takeShape(positionBlendShapeName, originalPositiveBlendShapeValue);
    negativeBlendShapeIndex = takeShape(negativeBlendShapeName, originalNegativeBlendShapeValue);
}

// Returns the shape's index after moving its weight from the mesh into `original`, or -1 when the
// side has no name or the map does not know it. In the -1 case `original` keeps its value.
int BlendShapeGuideLine::takeShape(const std::string& shapeName, float& original) {
    if (shapeName.empty()) {
        return -1;
    }
    std::optional<int> index = map->tryGetBlendShapeIndex(shapeName);
    if (!index) {
        reportContentError("no blend shape '" + shapeName + "'; that side sets no weight");
        return -1;
    }
    engine::SkinnedMeshRenderer& mesh = skinnedMeshRenderer.require();
    // A centred line reads its shared shape once: the second read finds it zeroed.
    original = mesh.getBlendShapeWeight(*index);
    mesh.setBlendShapeWeight(*index, 0);
    return *index;
}

void BlendShapeGuideLine::update() {
    engine::Transform* handle = controlPoint();
    if (!handle) {
        return;
    }
    engine::Vec3 position = handle->position();
    // The comparison is exact, so even the smallest movement recomputes the weights. While the
    // handle rests, weights set on the mesh by other code are left alone.
    if (avoidUpdatingBlendShapeIfControlPointUnchanged && position == lastControlPointPosition) {
        return;
    }
    lastControlPointPosition = position;
    updateBlendShapes();
}

// With the check switched off, update computes progress and ratio on each call as long as there is
// a handle, whether or not it moved.
void BlendShapeGuideLine::readBothSidesEveryFrame() {
    avoidUpdatingBlendShapeIfControlPointUnchanged = false;
    positiveBlendShapeIndex = kTransformPositiveSide;
    negativeBlendShapeIndex = kTransformNegativeSide;
}

// Null when awake found no guide point above the line or the point has no handle; callers treat
// both the same.
engine::Transform* BlendShapeGuideLine::controlPoint() const {
    const BlendShapeGuidePoint* owner = point.get();
    return owner ? owner->controlPoint.get() : nullptr;
}

void BlendShapeGuideLine::recalculateBounds() {
    const auto* renderer = getComponent<engine::Renderer>();
    if (renderer) {
        bounds = renderer->bounds();
    } else {
        // Without a renderer the box is spanned by the line's two ends, local x -0.5 and 0.5, in
        // world space.
        bounds = engine::Bounds(transform().transformPoint({-0.5f, 0, 0}), engine::Vec3(0));
        bounds.encapsulate(transform().transformPoint({0.5f, 0, 0}));
    }
    // With shapes on both sides or on neither, the box stays whole.
    if (hasPositiveShape() == hasNegativeShape()) {
        return;
    }
    float side = hasPositiveShape() ? 1.0f : -1.0f;
    engine::Vec3 shift = transform().transformVector({side * kOneSidedBoundsShift, 0, 0});
    // For an unscaled line of length 1 along x with only a positive shape, the centre moves from 0
    // to 0.25 and the length shrinks to 0.65, so the box covers -0.075 to 0.575.
    bounds = engine::Bounds(bounds.center + shift, bounds.size() * kOneSidedBoundsScale);
}

engine::Vec3 BlendShapeGuideLine::getCurrentLocalPosition() const {
    const engine::Transform* handle = controlPoint();
    float x = handle ? transform().inverseTransformPoint(handle->position()).x : 0;
    // The finite check comes before the clamp because std::clamp passes a NaN through; a line
    // scaled to zero can produce such a value.
    return {std::isfinite(x) ? std::clamp(x, -0.5f, 0.5f) : 0.0f, 0, 0};
}

void BlendShapeGuideLine::updateBlendShapes() {
    float a = transform().inverseTransformPoint(lastControlPointPosition).x;
    a = std::isfinite(a) ? std::clamp(a, -0.5f, 0.5f) : 0.0f;
    // Dragging towards a side without a shape counts as staying in the middle, so it brings the
    // handle no closer to a target and changes no weight there.
    if ((a < 0 && !hasNegativeShape()) || (a > 0 && !hasPositiveShape())) {
        a = 0;
    }
    float diff = targetX - a;
    // The distance to the target is shortened by the leniency and stops at 0, so anywhere within
    // it counts as reached. With target 0.3, handle 0.1 and leniency 0.05, diff is 0.2 and c is
    // 0.15.
    float c =
        diff >= 0 ? std::max(diff - lenienceRatio, 0.0f) : std::min(diff + lenienceRatio, 0.0f);
    // Holds the distance still to go: 0 at the target, 1 from half a line away. The c of 0.15
    // above gives 0.3.
    progress = std::min(std::abs(2 * c), 1.0f);
    ratio = 2 * a;
    float positive = std::max(2 * a, 0.0f);
    float negative = 2 * a > 0 ? 0 : -2 * a;
    // Both sides of a centred line drive the same shape, so only one value is written. At a = 0.25
    // positive is 0.5 and negative 0, and writing both would leave the shape at 0.
    if (centered) {
        if (positive > 0) {
            setBlendShapeValue(positiveBlendShapeIndex, positive);
        } else {
            setBlendShapeValue(negativeBlendShapeIndex, negative);
        }
        return;
    }
    if (hasPositiveShape()) {
        setBlendShapeValue(positiveBlendShapeIndex, positive);
    }
    if (hasNegativeShape()) {
        setBlendShapeValue(negativeBlendShapeIndex, negative);
    }
}

void BlendShapeGuideLine::setBlendShapeValue(int index, float r) {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    // Also covers sides without a shape, whose index is -1, and lines that have no mesh and are
    // read only for progress and ratio.
    if (!mesh || index < 0 || index >= mesh->blendShapeCount()) {
        return;
    }
    // A reversed line has full effect in the middle and none at the end: 0.2 is applied as 0.8.
    mesh->setBlendShapeWeight(index, transformRatioToBlendShapeWeight(reversed ? 1 - r : r));
}

void BlendShapeGuideLine::setBlendShapeScale(float scale) {
    blendShapeScale = scale;
    // Until resolveShapes has found a map the scale is only stored.
    if (map) {
        updateBlendShapes();
    }
}

// Weight 50 at scale 0.5 gives ratio 1. A scale of 0 gives 0 instead of dividing by it.
float BlendShapeGuideLine::transformBlendShapeWeightToRatio(float weight) const {
    return blendShapeScale == 0 ? 0 : weight / 100 / blendShapeScale;
}

float BlendShapeGuideLine::weightOf(int index) const {
    const engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    return mesh && index >= 0 && index < mesh->blendShapeCount() ? mesh->getBlendShapeWeight(index)
                                                                 : 0;
}

void BlendShapeGuideLine::syncControlPointWithBlendShapeValue() {
    engine::Transform* handle = controlPoint();
    if (!handle) {
        return;
    }
    float weight = (hasPositiveShape() ? weightOf(positiveBlendShapeIndex) : 0) -
                   (hasNegativeShape() ? weightOf(negativeBlendShapeIndex) : 0);
    // The sides are combined into one signed ratio, as in updateBlendShapes: a positive weight of
    // 40 at scale 1 gives 0.4, which is local x 0.2.
    ratio = transformBlendShapeWeightToRatio(weight);
    engine::Vec3 shift = transform().transformPoint({ratio * 0.5f, 0, 0}) - transform().position();
    handle->setPosition(handle->position() + shift);
    // Recorded so that the next update does not take this move for a drag and write the weights
    // again while the unchanged check is on.
    lastControlPointPosition = handle->position();
}

void BlendShapeGuideLine::describe(engine::TypeBuilder<BlendShapeGuideLine>& type) {
    using L = BlendShapeGuideLine;
    type.field("skinnedMeshRenderer", &L::skinnedMeshRenderer)
        .field("blendShapeName", &L::blendShapeName)
        .field("positionBlendShapeName", &L::positionBlendShapeName)
        .field("negativeBlendShapeName", &L::negativeBlendShapeName)
        .field("centered", &L::centered)
        .field("reversed", &L::reversed)
        .field("positiveBlendShapeIndex", &L::positiveBlendShapeIndex)
        .field("negativeBlendShapeIndex", &L::negativeBlendShapeIndex)
        .field("lastControlPointPosition", &L::lastControlPointPosition)
        .field("point", &L::point)
        .field("originalPositiveBlendShapeValue", &L::originalPositiveBlendShapeValue)
        .field("originalNegativeBlendShapeValue", &L::originalNegativeBlendShapeValue)
        .field("lenienceRatio", &L::lenienceRatio)
        .field("targetX", &L::targetX)
        .field("progress", &L::progress)
        .field("ratio", &L::ratio)
        .field("map", &L::map)
        .field("trimPos", &L::trimPos)
        .field("trimNeg", &L::trimNeg)
        .field("blendShapeScale", &L::blendShapeScale)
        .field("ignoreProgress", &L::ignoreProgress)
        .field("forceIncludeInAutocomplete", &L::forceIncludeInAutocomplete)
        .field("avoidUpdatingBlendShapeIfControlPointUnchanged",
               &L::avoidUpdatingBlendShapeIfControlPointUnchanged);
    type.method("setBlendShapeScale", &L::setBlendShapeScale)
        .method("syncControlPointWithBlendShapeValue", &L::syncControlPointWithBlendShapeValue);
}

}  // namespace posegame
