/*
 * Notes the game time at each enabling and measures from it in every update.
 */
#include "authoring/timed/EnableForDuration.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace posegame {

void EnableForDuration::onEnable() {
    enableStartTime = static_cast<float>(time().time());
    isEnabled = true;
}

void EnableForDuration::update() {
    // Enabled at 10 with duration 2, the object goes inactive in the first update at 12 or later.
    if (isEnabled && time().time() - enableStartTime >= duration) {
        isEnabled = false;
        sceneObject().setActive(false);
    }
}

}  // namespace posegame
