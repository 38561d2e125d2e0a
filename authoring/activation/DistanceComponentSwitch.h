#pragma once
// What EnableComponentWhenClose and DisableComponentWhenClose share: each frame, once `hand`
// is strictly nearer `target` than `distance` (farther with `whenFar`), optionally ignoring
// axes, it switches `component`, then each of `additionalComponents`, and marks `pickedUp`;
// only once unless `allowPickingUpMoreThanOnce`. Main thread, in the update phase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class DistanceComponentSwitch : public engine::Component {
public:
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> target;
    /// World units.
    float distance = 0;
    bool pickedUp = false;
    bool allowPickingUpMoreThanOnce = false;
    bool disableThisWhenPickedUp = false;
    engine::Ref<engine::Component> component;
    std::vector<engine::Ref<engine::Component>> additionalComponents;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    bool whenFar = false;

    void update() override;

protected:
    explicit DistanceComponentSwitch(bool enables) : enables_(enables) {}

    template <class T>
    static void describeFields(engine::TypeBuilder<T>& type) {
        using S = DistanceComponentSwitch;
        type.field("hand", &S::hand)
            .field("target", &S::target)
            .field("distance", &S::distance)
            .field("pickedUp", &S::pickedUp)
            .field("allowPickingUpMoreThanOnce", &S::allowPickingUpMoreThanOnce)
            .field("disableThisWhenPickedUp", &S::disableThisWhenPickedUp)
            .field("component", &S::component)
            .field("additionalComponents", &S::additionalComponents)
            .field("ignoreXAxisDistance", &S::ignoreXAxisDistance)
            .field("ignoreYAxisDistance", &S::ignoreYAxisDistance)
            .field("ignoreZAxisDistance", &S::ignoreZAxisDistance)
            .field("whenFar", &S::whenFar);
    }

private:
    /// Whether the hand and the target stand as the switch asks; false while either is missing.
    bool conditionHolds() const;

    bool enables_;
};

}  // namespace posegame
