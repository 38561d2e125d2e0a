/*
 * Tracks a provider's progress with a snapshot that rises by at most one delta per frame but falls
 * at once.
 */
#include "gameplay/progress/HapticBasedOnProgress.h"

#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

void HapticBasedOnProgress::start() {
    source = getComponent<ProgressProvider>();
}

void HapticBasedOnProgress::update() {
    ProgressProvider* provider = source.get();
    if (!provider) {
        return;
    }
    // Reading can have effects: an accumulating provider consumes its movement at each call.
    float progress = provider->getProgress();
    // With a delta of 0.25 and a jump from 0 to 1, the snapshot goes to 0.25, 0.5 and 0.75, then
    // rests, as the remaining gap is not greater than the delta.
    if (progress - hapticLastProgressHitSnapshot > hapticProgressChangeDelta) {
        hapticLastProgressHitSnapshot += hapticProgressChangeDelta;
    } else if (progress < hapticLastProgressHitSnapshot) {
        hapticLastProgressHitSnapshot = progress;
    }
}

void HapticBasedOnProgress::describe(engine::TypeBuilder<HapticBasedOnProgress>& type) {
    using H = HapticBasedOnProgress;
    type.field("hapticProgressChangeDelta", &H::hapticProgressChangeDelta)
        .field("hapticIntensity", &H::hapticIntensity)
        .field("hapticSharpness", &H::hapticSharpness)
        .field("hapticLinearIntensityRange", &H::hapticLinearIntensityRange)
        .field("hapticLinearSharpnessRange", &H::hapticLinearSharpnessRange);
}

}  // namespace posegame
