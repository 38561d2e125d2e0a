/*
 * Each play request first asks enabledHaptics for the library and does nothing when that returns
 * null, so the enable check sits in one place. The guide-point impact and the typed vibration also
 * consult supportedSubtleHaptics, which looks at the device alone and ignores the switches. No
 * answer is cached, so a changed switch applies from the next call.
 */
#include "shell/feedback/VibrationManager.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/haptics/Haptics.h"
#include "shell/feedback/Constants.h"
#include "shell/flags/FeatureFlags.h"

namespace posegame {

namespace {

/// The haptics library when vibration is enabled, else nullptr.
engine::Haptics* enabledHaptics() {
    engine::World* world = engine::World::current();
    if (!world || !VibrationManager::isVibrationEnabled()) {
        return nullptr;
    }
    return &world->service<engine::Haptics>();
}

}  // namespace

bool VibrationManager::isVibrationEnabled() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Without a FeatureFlags instance the flag counts as on, and the settings switch decides
    // alone.
    return Constants::hapticsEnabled && (!flags || flags->vibrationEnabled);
}

bool VibrationManager::supportedSubtleHaptics() {
    engine::World* world = engine::World::current();
    // Level 26 passes and 25 fails. The null check must come first because both service calls go
    // through world.
    return world && world->service<engine::Haptics>().isSupported() &&
           world->service<engine::Device>().androidSdkLevel() >= kSubtleHapticsMinSdkLevel;
}

void VibrationManager::vibrateGuidePointImpact() {
    engine::Haptics* haptics = enabledHaptics();
    if (!haptics) {
        return;
    }
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Here a missing FeatureFlags instance counts as off, which gives the light impact.
    bool medium = flags && flags->extraHaptics && supportedSubtleHaptics();
    haptics->play(medium ? engine::HapticType::MediumImpact : engine::HapticType::LightImpact);
}

void VibrationManager::vibrateMediumImpact() {
    if (engine::Haptics* haptics = enabledHaptics()) {
        haptics->play(engine::HapticType::MediumImpact);
    }
}

void VibrationManager::vibrateSuccess() {
    if (engine::Haptics* haptics = enabledHaptics()) {
        haptics->play(engine::HapticType::Success);
    }
}

void VibrationManager::vibrate(engine::HapticType type) {
    engine::Haptics* haptics = enabledHaptics();
    // Without subtle haptics nothing plays; there is no fallback to a light impact as for guide
    // points.
    if (haptics && supportedSubtleHaptics()) {
        haptics->play(type);
    }
}

void VibrationManager::vibrateTransient(float intensity, float sharpness) {
    if (engine::Haptics* haptics = enabledHaptics()) {
        haptics->playTransient(intensity, sharpness);
    }
}

}  // namespace posegame
