#pragma once
// Holds a character's body effector at a fixed position weight after every animation step and
// snapshots the restricted bones at the end of its first frame (into a child cache). Placed in
// level templates beside a touch plane. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace posegame {

class IKBoneOrientationCache;
class TouchPlane;

class IKRestrictBoneMovement : public engine::Behaviour {
public:
    engine::Ref<TouchPlane> touchPlane;
    engine::Ref<engine::IkBody> ik;
    /// The snapshots, created at the end of the first frame.
    engine::Ref<IKBoneOrientationCache> restrictedCache;
    std::vector<engine::EffectorType> restrictedTypes;
    float bodyPositionWeight = 1;

    void start() override;
    /// After animation: the body effector's position weight = bodyPositionWeight.
    void lateUpdate() override;
    /// Stops listening to the touch plane; only start listens.
    void onDisable() override;

    virtual void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                    engine::Vec3 rawWorldPosition) {}
    virtual void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {}

    static void describe(engine::TypeBuilder<IKRestrictBoneMovement>& type);

private:
    engine::Routine snapshotAtEndOfFrame();

    engine::Connection toggleConnection_;
    engine::Connection moveConnection_;
};

}  // namespace posegame
