/*
 * Enables one component and a list of extras through a single ComponentSwitch call, which the type
 * description also exposes by name.
 */
#include "authoring/activation/EnableComponent.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void EnableComponent::enableComponent() {
    ComponentSwitch::setEnabled(component, additionalComponents, true);
}

void EnableComponent::describe(engine::TypeBuilder<EnableComponent>& type) {
    type.field("component", &EnableComponent::component)
        .field("additionalComponents", &EnableComponent::additionalComponents)
        .method("enableComponent", &EnableComponent::enableComponent);
}

}  // namespace posegame
