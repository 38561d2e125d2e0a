#pragma once
// Kit component: moves an object (its own when `optionalMovedObject` is empty)
// towards `target` each frame, each physics step or at the end of each frame,
// at most `maxDistanceMovedPerSecond` when `smooth`, and not at all while
// nearer than `distanceRequiredToMove`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class SmoothFollowTransform : public engine::Behaviour {
public:
    enum class UpdateType { Update = 0, FixedUpdate = 1, EndOfFrame = 2 };

    engine::Ref<engine::Transform> optionalMovedObject;
    engine::Ref<engine::Transform> target;
    /// Each enabling first puts the moved object on the target.
    bool moveToTargetOnEnable = true;
    bool smooth = true;
    /// World units per second while `smooth`.
    float maxDistanceMovedPerSecond = 1;
    /// World axes on which the moved object does not follow.
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;
    float distanceRequiredToMove = 0;
    UpdateType updateType = UpdateType::Update;

    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    /// A switch to EndOfFrame takes effect at the next enabling.
    void setUpdateType(UpdateType type) { updateType = type; }
    /// One step towards the target, limited by the current frame time.
    void tick();

    static void describe(engine::TypeBuilder<SmoothFollowTransform>& type);

private:
    engine::Routine tickAtEndOfFrames();
    engine::Transform& moved() const;
};

}  // namespace posegame
