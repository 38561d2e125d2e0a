#pragma once
// What DelayedEnableGameObject and DelayedDisableGameObject share: each enabling starts a
// routine that, `delay` seconds of scaled time later, sets `gameObject` active or inactive.
// Disabling the component does not cancel it; deactivating or destroying its object does.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class DelayedObjectSwitch : public engine::Behaviour {
public:
    /// Seconds of scaled game time.
    float delay = 0.5f;
    engine::Ref<engine::SceneObject> gameObject;

    void onEnable() override;

protected:
    explicit DelayedObjectSwitch(bool activates) : activates_(activates) {}

    template <class T>
    static void describeFields(engine::TypeBuilder<T>& type) {
        type.field("delay", &DelayedObjectSwitch::delay)
            .field("gameObject", &DelayedObjectSwitch::gameObject);
    }

private:
    engine::Routine switchAfter(float seconds);

    bool activates_;
};

}  // namespace posegame
