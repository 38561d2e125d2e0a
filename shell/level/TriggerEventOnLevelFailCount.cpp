/*
 * Compares the shared failure count with this component's threshold of the same name; a threshold
 * of 2 fires at 2, 3 and up.
 */
#include "shell/level/TriggerEventOnLevelFailCount.h"

#include "shell/level/PlayerSkillTracker.h"

namespace posegame {

void TriggerEventOnLevelFailCount::onEnable() {
    if (PlayerSkillTracker::numberOfLevelFailsInARow >= numberOfLevelFailsInARow) {
        listeners.invoke();
    }
}

}  // namespace posegame
