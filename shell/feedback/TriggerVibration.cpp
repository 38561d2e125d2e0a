/*
 * Forwards the component's configured haptic type to VibrationManager, which may drop it.
 */
#include "shell/feedback/TriggerVibration.h"

#include "shell/feedback/VibrationManager.h"

namespace posegame {

void TriggerVibration::vibrate() {
    VibrationManager::vibrate(type);
}

}  // namespace posegame
