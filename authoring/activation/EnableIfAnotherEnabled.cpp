/*
 * Samples another component once per enabling and, if it is running then, enables a list of
 * components; if it starts running later, nothing happens until the next enabling.
 */
#include "authoring/activation/EnableIfAnotherEnabled.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/log/Log.h"

namespace posegame {

void EnableIfAnotherEnabled::onEnable() {
    engine::Component* condition = conditionComponent.get();
    if (!condition) {
        engine::Log::warning("EnableIfAnotherEnabled on '" + name() +
                             "' has no conditionComponent; nothing is enabled");
        return;
    }
    if (condition->isActiveAndEnabled()) {
        ComponentSwitch::setEnabled(componentsToEnable, true);
    }
}

}  // namespace posegame
