/*
 * Asks the skill tracker on every enable and, for an easy level, switches off each listed object
 * that still resolves.
 */
#include "shell/level/DisableGameObjectsIfLevelShouldBeEasy.h"

#include "shell/level/PlayerSkillTracker.h"

namespace posegame {

void DisableGameObjectsIfLevelShouldBeEasy::onEnable() {
    if (!PlayerSkillTracker::shouldLevelBeEasy()) {
        return;
    }
    for (const auto& object : objects) {
        if (engine::SceneObject* target = object.get()) {
            target->setActive(false);
        }
    }
}

}  // namespace posegame
