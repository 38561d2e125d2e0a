/*
 * Passes the component's configured vibration type on to VibrationManager when asked.
 */
#include "shell/TriggerVibration.h"

#include "shell/VibrationManager.h"

namespace posegame {

void TriggerVibration::vibrate() {
    VibrationManager::vibrate(type);
}

}  // namespace posegame
