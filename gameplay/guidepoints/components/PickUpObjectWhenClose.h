#pragma once
// Level prop script: each frame until it happens, checks whether `hand` has come within
// `distance` of an object (or of a separate vicinity target) and then attaches the object to
// the hand, optionally in a set pose, and raises `listeners`. Happens at most once. Lives in
// level templates; update phase. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PickUpObjectWhenClose : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> pickedUpObject;
    /// Measured against instead of the object when set.
    engine::Ref<engine::Transform> optionalVicinityTarget;
    /// World units; the hand must be strictly nearer.
    float distance = 0;
    /// When set, the object takes its world position and rotation and its local scale.
    engine::Ref<engine::Transform> pickedUpObjectOrientationWhenPickedUp;
    bool pickedUp = false;
    engine::Event<> listeners;
    /// Leave that world axis out of the distance.
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<PickUpObjectWhenClose>& type);

private:
    void pickUp(engine::Transform& holder, engine::Transform& object);
};

}  // namespace posegame
