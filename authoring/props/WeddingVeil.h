#pragma once
// A wedding veil that grows a step with each increment: every count change blends, over
// 0.5 s, the main camera rig's framing, the trail's drift speed, its sway and the line's
// texture tiling from their start values (count 0) to their end values (count `maxCount` and
// above; a `maxCount` of 0 or less is full at once). The trail sways endlessly from start.
// A Generator: generating increments. Main thread.

#include "authoring/effects/TrailRendererWithVelocity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "shell/generators/Generator.h"

namespace posegame {

class WeddingVeil : public Generator {
public:
    int count = 0;
    /// The count at which the veil is full.
    int maxCount = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    float pitchStart = 0;
    float pitchEnd = 0;
    float trailSpeedStartZ = 0;
    float trailSpeedEndZ = 0;
    float trailSpeedStartY = 0;
    float trailSpeedEndY = 0;
    float tilingStart = 0;
    float tilingEnd = 0;
    float oscilationStart = 0;
    float oscilationEnd = 0;
    /// Found at start: the trail and the line on this object, the rig on the main camera.
    engine::Ref<TrailRendererWithVelocity> trailRenderer;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<CameraMultiTarget> cameraTarget;
    engine::Vec3 trailVelocity{0};
    /// Swings between -1 and 0.
    float trailVelocityOffset = 0;
    float oscilation = 0;

    void start() override;
    void update() override;

    void increment() { setCount(count + 1); }
    void setCount(int newCount);
    /// Increments.
    void generate() override { increment(); }
    void clearGenerated() override {}
    /// Applies the framing, speeds, sway and tiling of fullness `ratio`.
    void interpolate(float ratio);

    static void describe(engine::TypeBuilder<WeddingVeil>& type);

private:
    float ratioOf(int steps) const;

    engine::Sequence sway_;
    engine::Tween growth_;
    float ratio_ = 0;
};

}  // namespace posegame
