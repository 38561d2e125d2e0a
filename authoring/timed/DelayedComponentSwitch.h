#pragma once
// What DelayedEnable and DelayedDisable share: each enabling starts a routine that, `delay`
// seconds of scaled time later, switches `component`, then each of `additionalComponents`,
// then disables this component when `disableThisWhenFinished`. Disabling the component does
// not cancel a pending switch; deactivating or destroying its object does. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace posegame {

class DelayedComponentSwitch : public engine::Behaviour {
public:
    /// Seconds of scaled game time.
    float delay = 0.5f;
    engine::Ref<engine::Component> component;
    std::vector<engine::Ref<engine::Component>> additionalComponents;
    bool disableThisWhenFinished = false;

    void onEnable() override;

protected:
    explicit DelayedComponentSwitch(bool enables) : enables_(enables) {}

    template <class T>
    static void describeFields(engine::TypeBuilder<T>& type) {
        using S = DelayedComponentSwitch;
        type.field("delay", &S::delay)
            .field("component", &S::component)
            .field("additionalComponents", &S::additionalComponents)
            .field("disableThisWhenFinished", &S::disableThisWhenFinished);
    }

private:
    engine::Routine switchAfter(float seconds);

    bool enables_;
};

}  // namespace posegame
