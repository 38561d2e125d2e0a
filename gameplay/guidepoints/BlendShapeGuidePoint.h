#pragma once
// A guide point whose control point moves inside a box and drives the blend-shape lines below
// it. Its progress is the distance of the lines' summed positions from their summed targets,
// measured in the point's space from the start distance (less the leniency) down to 0. Takes a
// touch only near its control point; solving it moves the control point onto the targets.
// Lives in level templates under a TouchPlane; touches arrive in the update phase. Main thread.

#include "engine/core/Bounds.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "gameplay/guidepoints/GuidePoint.h"

#include <vector>

namespace posegame {

class BlendShapeGuideLine;
class ProgressProvider;

class BlendShapeGuidePoint : public GuidePoint {
public:
    /// The world box the control point stays in (state; see recalculateBounds).
    engine::Bounds bounds;
    /// A touch further than this (world units) from the control point is not taken.
    float touchDistanceToPointToMove = 0.5f;
    /// Every active line on or below the point (found at start).
    std::vector<engine::Ref<BlendShapeGuideLine>> guideLines;
    /// The lines that count for progress (found at start).
    std::vector<engine::Ref<BlendShapeGuideLine>> progressGuideLines;
    /// Lines show their shapes only while the point is dragged.
    bool onlyShowBlendShapesWhenTouchDown = false;
    /// Optional marker template placed under the point at the target.
    engine::Ref<engine::SceneObject> targetPositionPrefab;
    /// The summed line targets in the point's space.
    engine::Vec3 targetLocalPosition{0};
    float originalLocalDistanceFromTarget = 0;
    /// The blend-shape progress provider leaves this point out.
    bool ignoreProgress = false;
    /// Share of the start distance that counts as reached.
    float progressLeniency = 0.1f;
    float progressLeniencyDistance = 0;
    /// The lines' joint box is grown by this factor.
    float boundsMultiplier = 1.5f;
    /// The provider of the level's blend-shape step, found two frames after start.
    engine::Ref<ProgressProvider> progressProvider;
    bool snapToSolutionOnAutocomplete = true;
    engine::Ease progressEase = engine::Ease::Linear;

    void start() override;
    /// The hint circle grows from 0.9 at the goal to 1 far away.
    float getGuidePointSpriteScaleForProgress(float progress) override {
        return 0.9f + 0.1f * progress;
    }
    float getProgress() override;
    /// Marks the point solved and, with `snapToSolutionOnAutocomplete`, moves the control
    /// point onto the targets over `duration` from the end of this frame; false when not
    /// allowed or solved already. The touch plane stays as it is for the other points.
    bool autocomplete(float duration) override;
    /// A touch down further than `touchDistanceToPointToMove` from the control point is dropped.
    void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                            engine::Vec3 rawWorldPosition) override;
    void cancelTouch() override;
    /// `p` inside the bounds, else the nearest point of them.
    engine::Vec3 snapToBounds(engine::Vec3 p) override { return bounds.closestPoint(p); }

    /// The union of the lines' boxes, grown by `boundsMultiplier`.
    void recalculateBounds();
    /// Measures the target and the start distance again at the end of this frame.
    void computeTargetLocalPosition();
    /// With `onlyShowBlendShapesWhenTouchDown`: the lines' scale tweens to 1 while touched,
    /// else to 0, in 0.25 s.
    void refreshBlendShapeScale();

    static void describe(engine::TypeBuilder<BlendShapeGuidePoint>& type);

private:
    engine::Routine measureTargetAtEndOfFrame();
    engine::Routine findStepProvider();
    void measureTarget();
    void placeTargetMarker();
    /// Sum over `lines` of `position(line)` turned from line space into the point's space.
    template <class Position>
    engine::Vec3 sumInPointSpace(const std::vector<engine::Ref<BlendShapeGuideLine>>& lines,
                                 Position position) const;
    std::vector<engine::Ref<BlendShapeGuideLine>> autocompletedLines() const;
    engine::Routine moveToSolutionAtEndOfFrame(float duration);

    engine::Ref<engine::SceneObject> targetMarker_;
    std::vector<engine::Tween> scaleTweens_;
};

}  // namespace posegame
