/*
 * Plays the impact vibration on the first enable and sets a flag, itself a described field, that
 * silences later ones.
 */
#include "gameplay/guidepoints/components/VibrateGuidePointImpact.h"

#include "shell/feedback/VibrationManager.h"

namespace posegame {

void VibrateGuidePointImpact::onEnable() {
    if (vibrated) {
        return;
    }
    vibrated = true;
    VibrationManager::vibrateGuidePointImpact();
}

void VibrateGuidePointImpact::describe(engine::TypeBuilder<VibrateGuidePointImpact>& type) {
    type.field("vibrated", &VibrateGuidePointImpact::vibrated);
}

}  // namespace posegame
