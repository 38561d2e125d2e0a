/*
 * Turns vertical touch movement into transient haptic taps. Awake looks up the level's touch
 * input, enabling connects to its movement signal and disabling disconnects. Each move adds to a
 * running distance, which is judged and cleared once a hit period has passed.
 */
#include "shell/feedback/HapticBasedOnMovementVelocity.h"

#include "shell/feedback/VibrationManager.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <cmath>

namespace posegame {

namespace {

constexpr int kInputSearchDepth = 3;

}  // namespace

void HapticBasedOnMovementVelocity::awake() {
    if (Level* level = TransformExtensions::findLevelParent(transform())) {
        inputManager =
            TransformUtils::find<InputManager>(&level->transform(), kInputSearchDepth, false);
    }
}

void HapticBasedOnMovementVelocity::onEnable() {
    InputManager* input = inputManager.get();
    // A live connection is kept as it is, so a move is not counted twice.
    if (!input || moveConnection_.connected()) {
        return;
    }
    moveConnection_ = input->touchMovementListeners.connect(
        [this](engine::Vec2 delta, engine::Vec2) { handleTouchMoved(delta); });
}

void HapticBasedOnMovementVelocity::onDisable() {
    moveConnection_.disconnect();
}

void HapticBasedOnMovementVelocity::handleTouchMoved(engine::Vec2 delta) {
    // The absolute value makes up and down strokes add up instead of cancelling out.
    accumulatedDistanceSinceLastHapticHit += std::abs(delta.y) * kDistancePerPixel;
    auto now = static_cast<float>(time().time());
    if (now - lastHapticHitTimestamp <= hapticHitPeriod) {
        return;
    }
    lastHapticHitTimestamp += hapticHitPeriod;
    // Requiring maxDistance above minDistance also keeps the divisor below positive.
    if (accumulatedDistanceSinceLastHapticHit > minDistance && maxDistance > minDistance) {
        float distance = std::min(accumulatedDistanceSinceLastHapticHit, maxDistance);
        // With the default settings a distance of 0.125 gives f = 0.075 / 0.15 = 0.5, so intensity
        // 0.25 and sharpness 0.3.
        float f = (distance - minDistance) / (maxDistance - minDistance);
        VibrationManager::vibrateTransient(hapticIntensity + f * hapticLinearIntensityRange,
                                           hapticSharpness + f * hapticLinearSharpnessRange);
    }
    // Cleared even when no tap was made, so slow movement does not build up to a tap over several
    // periods.
    accumulatedDistanceSinceLastHapticHit = 0;
}

void HapticBasedOnMovementVelocity::describe(
    engine::TypeBuilder<HapticBasedOnMovementVelocity>& type) {
    using H = HapticBasedOnMovementVelocity;
    type.field("hapticHitPeriod", &H::hapticHitPeriod)
        .field("hapticIntensity", &H::hapticIntensity)
        .field("hapticSharpness", &H::hapticSharpness)
        .field("hapticLinearIntensityRange", &H::hapticLinearIntensityRange)
        .field("hapticLinearSharpnessRange", &H::hapticLinearSharpnessRange)
        .field("minDistance", &H::minDistance)
        .field("maxDistance", &H::maxDistance);
}

}  // namespace posegame
