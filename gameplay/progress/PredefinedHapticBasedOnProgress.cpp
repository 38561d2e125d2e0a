/*
 * Looks up a row of haptic values by gesture type on start and copies it, scaled, into a newly
 * added HapticBasedOnProgress. An object that already carries that component keeps its own
 * settings.
 */
#include "gameplay/progress/PredefinedHapticBasedOnProgress.h"

#include "gameplay/progress/HapticBasedOnProgress.h"
#include "shell/feedback/Constants.h"

#include <array>

namespace posegame {

namespace {

struct Tuning {
    float changeDelta;
    float intensity;
    float sharpness;
    float intensityRange;
    float sharpnessRange;
};

// Indexed by the numeric value of PredefinedHapticType, so rows must stay in the enum's order and
// a new gesture needs a row at the matching place.
constexpr std::array<Tuning, 10> kTunings = {{
    {0.01f, 0.42f, 0.35f, 0, 0},       // TableSmoothing
    {0.01f, 0.45f, 0.4f, 0, 0},        // Ironing
    {0.01f, 0.6f, 0.5f, 0, 0},         // Vacuuming
    {0.01f, 0.4f, 0.3f, 0, 0},         // Sprinkling
    {0.01f, 0.6f, 0.6f, 0, 0},         // SprayWashing
    {0.01f, 0.5f, 0.35f, 0, 0},        // ClothPulling
    {0.005f, 0.5f, 0.6f, 0, 0},        // Cereal
    {0.01f, 0.5f, 0.35f, 0.3f, 0.2f},  // Rolling
    {0.01f, 0.3f, 0.35f, 0.2f, 0.2f},  // Pouring
    {0.01f, 0.4f, 0.2f, 0.3f, 0.2f},   // PlacingClothingOnIroningBoard
}};

// Used for a stored type outside the table; a negative one also lands here, because the cast to
// size_t makes it huge.
constexpr Tuning kUntuned = {0.01f, 0, 0, 0, 0};

}  // namespace

void PredefinedHapticBasedOnProgress::start() {
    if (getComponent<HapticBasedOnProgress>()) {
        return;
    }
    auto index = static_cast<size_t>(type);
    const Tuning& tuning = index < kTunings.size() ? kTunings[index] : kUntuned;
    float scale = Constants::hapticFeedbackScale;
    auto& haptic = sceneObject().addComponent<HapticBasedOnProgress>();
    // The change delta is a step in progress, not a strength, so it alone is left unscaled.
    haptic.hapticProgressChangeDelta = tuning.changeDelta;
    haptic.hapticIntensity = tuning.intensity * scale;
    haptic.hapticSharpness = tuning.sharpness * scale;
    haptic.hapticLinearIntensityRange = tuning.intensityRange * scale;
    haptic.hapticLinearSharpnessRange = tuning.sharpnessRange * scale;
}

}  // namespace posegame
