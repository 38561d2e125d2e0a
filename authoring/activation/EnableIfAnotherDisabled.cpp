/*
 * Enables a list of components if another one is found not running at the moment this one is
 * enabled; later changes of that other component are not followed.
 */
#include "authoring/activation/EnableIfAnotherDisabled.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/log/Log.h"

namespace posegame {

void EnableIfAnotherDisabled::onEnable() {
    engine::Component* condition = conditionComponent.get();
    if (!condition) {
        engine::Log::warning("EnableIfAnotherDisabled on '" + name() +
                             "' has no conditionComponent; nothing is enabled");
        return;
    }
    if (!condition->isActiveAndEnabled()) {
        ComponentSwitch::setEnabled(componentsToEnable, true);
    }
}

}  // namespace posegame
