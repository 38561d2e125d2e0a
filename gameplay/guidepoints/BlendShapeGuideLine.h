#pragma once
// One drag axis of a blend-shape guide point: the line object's local x axis, from -0.5 to
// +0.5, along which the point's control point turns into the weights of a positive and a
// negative blend shape of a skinned mesh. At start the line takes the mesh's authored weights
// as its target and sets the shapes to 0, so the player restores them by dragging; its
// progress is 1 far from the target and 0 within `lenienceRatio` of it. Lives below its
// BlendShapeGuidePoint in level templates; updates in the update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace engine {
class SkinnedMeshRenderer;
}

namespace posegame {

class BlendShapeGuidePoint;
class BlendShapeMap;

class BlendShapeGuideLine : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    /// Non-empty: the shapes are this name + "_Pos" and + "_Neg" (the name itself when centred).
    std::string blendShapeName;
    std::string positionBlendShapeName;
    std::string negativeBlendShapeName;
    /// One shape for both sides.
    bool centered = false;
    /// Writes (1 - ratio) instead of the ratio.
    bool reversed = false;
    int positiveBlendShapeIndex = -1;
    int negativeBlendShapeIndex = -1;
    /// World position of the control point at the last update.
    engine::Vec3 lastControlPointPosition{0};
    engine::Ref<BlendShapeGuidePoint> point;
    /// World box of the line (state; see recalculateBounds).
    engine::Bounds bounds;
    /// Authored weights taken as the target at start.
    float originalPositiveBlendShapeValue = 0;
    float originalNegativeBlendShapeValue = 0;
    /// Dead zone around the target, in line units.
    float lenienceRatio = 0.1f;
    /// The target's local x, within -0.5..0.5.
    float targetX = 0;
    float progress = 1;
    /// Twice the control point's clamped local x: -1..1.
    float ratio = 0;
    engine::Ref<BlendShapeMap> map;
    float trimPos = 0;
    float trimNeg = 0;
    /// Weights are ratio × 100 × this.
    float blendShapeScale = 1;
    bool ignoreProgress = false;
    bool forceIncludeInAutocomplete = false;
    bool avoidUpdatingBlendShapeIfControlPointUnchanged = true;

    /// Recomputes the bounds and finds the point on this object or above it.
    void awake() override;
    /// Start hook: resolves the shapes, takes their weights as the target and zeroes them.
    void start() override;
    /// Per-frame hook: updates the shapes when the control point moved.
    void update() override;
    /// Writes ratio `r` (0..1) into shape `index`.
    virtual void setBlendShapeValue(int index, float r);

    /// The renderer's world box on this object (the line's ends without one), shrunk to 0.65
    /// and shifted by local (±0.25, 0, 0) towards the only side that has a shape.
    void recalculateBounds();
    void setTargetX(float x) { targetX = x; }
    engine::Vec3 getTargetLocalPosition() const { return {targetX, 0, 0}; }
    /// The control point in line space, x clamped to -0.5..0.5, y and z 0.
    engine::Vec3 getCurrentLocalPosition() const;
    /// Progress, ratio and weights from `lastControlPointPosition`.
    void updateBlendShapes();
    float getProgress() const { return progress; }
    float getRatio() const { return ratio; }
    float getBlendShapeScale() const { return blendShapeScale; }
    /// Stores `scale` and, with a map, updates the shapes.
    void setBlendShapeScale(float scale);
    /// Shifts the control point by the ratio the present weights stand for.
    void syncControlPointWithBlendShapeValue();
    /// w / 100 / scale; 0 while the scale is 0 (every weight is 0 then).
    float transformBlendShapeWeightToRatio(float weight) const;
    float transformRatioToBlendShapeWeight(float r) const { return r * 100 * blendShapeScale; }

    static void describe(engine::TypeBuilder<BlendShapeGuideLine>& type);

protected:
    /// For the lines that move a transform: both sides exist (indices 1 and 2) and the control
    /// point is read every frame.
    void readBothSidesEveryFrame();
    /// `r` written to `index`: as it is for the positive side, negated for the other.
    float sideRatio(int index, float r) const { return index == positiveBlendShapeIndex ? r : -r; }
    engine::Transform* controlPoint() const;
    bool hasPositiveShape() const { return positiveBlendShapeIndex >= 0; }
    bool hasNegativeShape() const { return negativeBlendShapeIndex >= 0; }

private:
    void resolveShapes();
    /// The index of `shapeName` after taking its weight in `original` and zeroing it; -1 when
    /// the name is empty or missing.
    int takeShape(const std::string& shapeName, float& original);
    float weightOf(int index) const;
    void reportContentError(const std::string& reason) const;
};

}  // namespace posegame
