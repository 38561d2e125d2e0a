#pragma once
// Kit component: keeps `objectA` and `objectB` at most `maxDistance` apart,
// each frame, each physics step or at the end of each frame. When they are too
// far apart it puts back the one that moved more since the last tick (or,
// without `leadingObjectMovesBackToFollowed`, drags along the one that moved
// less). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

class LimitDistanceBetweenObjects : public engine::Behaviour {
public:
    using UpdateType = CameraMultiTarget::UpdateType;

    engine::Ref<engine::Transform> objectA;
    engine::Ref<engine::Transform> objectB;
    float maxDistance = 0;
    /// World positions read at the last tick, before its correction.
    engine::Vec3 lastPositionObjectA{0};
    engine::Vec3 lastPositionObjectB{0};
    bool leadingObjectMovesBackToFollowed = true;
    /// EndOfFrame takes effect through the routine started at an enabling.
    UpdateType updateType = UpdateType::Update;

    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    /// One check and correction.
    void tick();

    static void describe(engine::TypeBuilder<LimitDistanceBetweenObjects>& type);

private:
    engine::Routine tickAtEndOfFrames();
};

}  // namespace posegame
