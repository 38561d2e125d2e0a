/*
 * Switches a main component and a list of others off, and optionally back on when it is itself
 * disabled.
 */
#include "authoring/activation/DisableComponent.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void DisableComponent::disableComponent() {
    ComponentSwitch::setEnabled(component, additionalComponents, false);
    // Comes last, because disabling itself leads to onDisable, which enables the same targets
    // again if `reenableComponentsWhenDisabled` is set.
    if (disableThisWhenFinished) {
        setEnabled(false);
    }
}

void DisableComponent::onDisable() {
    if (reenableComponentsWhenDisabled) {
        ComponentSwitch::setEnabled(component, additionalComponents, true);
    }
}

void DisableComponent::describe(engine::TypeBuilder<DisableComponent>& type) {
    using T = DisableComponent;
    type.field("component", &T::component)
        .field("additionalComponents", &T::additionalComponents)
        .field("reenableComponentsWhenDisabled", &T::reenableComponentsWhenDisabled)
        .field("disableThisWhenFinished", &T::disableThisWhenFinished)
        .method("disableComponent", &T::disableComponent);
}

}  // namespace posegame
