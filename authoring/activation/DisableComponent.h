#pragma once
// Kit component: each time it is enabled, or when a scene event calls disableComponent, it
// disables `component`, then each of `additionalComponents`, then itself when
// `disableThisWhenFinished`. With `reenableComponentsWhenDisabled` its own disabling enables
// them again. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class DisableComponent : public engine::Component {
public:
    engine::Ref<engine::Component> component;
    std::vector<engine::Ref<engine::Component>> additionalComponents;
    bool reenableComponentsWhenDisabled = false;
    bool disableThisWhenFinished = false;

    void disableComponent();

    void onEnable() override { disableComponent(); }
    void onDisable() override;

    static void describe(engine::TypeBuilder<DisableComponent>& type);
};

}  // namespace posegame
