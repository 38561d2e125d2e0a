#pragma once
// Level script: drifts a guide point's control point by `moveDelta` world units per second
// every frame, optionally pausing while the point is dragged. Lives in level templates;
// update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

class MoveGuideControlPointConstantly : public engine::Behaviour {
public:
    engine::Ref<GuidePoint> guidePoint;
    /// World units per second.
    engine::Vec3 moveDelta{0};
    bool avoidMovingIfTouchDown = true;

    void update() override;

    static void describe(engine::TypeBuilder<MoveGuideControlPointConstantly>& type);
};

}  // namespace posegame
