/*
 * Invokes its listeners on enabling once the run of failed levels has reached the component's own
 * threshold.
 */
#include "shell/TriggerEventOnLevelFailCount.h"

#include "shell/GameManager.h"

namespace posegame {

void TriggerEventOnLevelFailCount::onEnable() {
    const GameManager* game = GameManager::Instance.get();
    // Without a GameManager the run counts as 0, so only a threshold of 0 or less fires.
    int failsInARow = game ? game->numberOfLevelFailsInARow : 0;
    if (failsInARow >= numberOfLevelFailsInARow) {
        listeners.invoke();
    }
}

}  // namespace posegame
