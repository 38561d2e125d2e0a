#pragma once
// The game's vibration feedback: static operations over the haptics library of the current
// World. Every vibration honours the settings switch (Constants.hapticsEnabled) and the
// vibration feature flag. Main thread only.

#include "engine/haptics/HapticType.h"

namespace posegame {

class VibrationManager {
public:
    /// Android SDK levels above this one have subtle haptics.
    static constexpr int kSubtleHapticsMinSdkLevel = 26;

    /// The settings switch and the vibration feature flag are both on.
    static bool isVibrationEnabled();
    /// The haptics library supports the device and the Android SDK level is above 25.
    static bool supportedSubtleHaptics();
    /// When enabled: a light impact, or a medium one with extra haptics on a device with
    /// subtle haptics.
    static void vibrateGuidePointImpact();
    /// When enabled, a medium impact.
    static void vibrateMediumImpact();
    /// When enabled, the success vibration.
    static void vibrateSuccess();
    /// When enabled, `type` on a device with subtle haptics.
    static void vibrate(engine::HapticType type);
    /// When enabled, a transient tap; intensity and sharpness in 0..1.
    static void vibrateTransient(float intensity, float sharpness);
    static bool shouldAllowHaptics() { return true; }
};

}  // namespace posegame
