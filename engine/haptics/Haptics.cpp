/*
 * Turns each kind of vibration call into one request record and sends it through a single gate,
 * submit. The gate stamps the game time, decides whether the request is delivered, logs it either
 * way, and only then hands the device a copy brought into range.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Math.h"
#include "engine/haptics/DesktopHapticsDevice.h"

#include <cmath>

namespace engine {

namespace {

// The motor takes 0..1; anything else (NaN included) is brought into range.
float unitRange(float value) {
    // Infinity becomes 0 here, not 1, because the finite test comes before the clamp.
    return std::isfinite(value) ? math::clamp01(value) : 0.0f;
}
// Finite times have no upper limit; negative, infinite and NaN ones become 0.
float nonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

// A transient tap counts even at intensity 0; only a None type or an empty pattern is held back.
bool vibratesAtAll(const HapticRequest& request) {
    switch (request.kind) {
        case HapticRequestKind::Predefined:
            return request.type != HapticType::None;
        case HapticRequestKind::Transient:
            return true;
        case HapticRequestKind::Pattern:
            return !request.pulses.empty();
    }
    return false;
}

// The request as the motor takes it.
HapticRequest inDeviceRange(HapticRequest request) {
    request.intensity = unitRange(request.intensity);
    request.sharpness = unitRange(request.sharpness);
    for (HapticPulse& pulse : request.pulses) {
        pulse.delay = nonNegative(pulse.delay);
        pulse.duration = nonNegative(pulse.duration);
        pulse.intensity = unitRange(pulse.intensity);
        pulse.sharpness = unitRange(pulse.sharpness);
    }
    return request;
}

}  // namespace

// The desktop device reports no support, so nothing is delivered until setDevice replaces it.
Haptics::Haptics(World& world) : world_(world), device_(std::make_unique<DesktopHapticsDevice>()) {}

void Haptics::play(HapticType type) {
    HapticRequest request;
    request.kind = HapticRequestKind::Predefined;
    request.type = type;
    submit(std::move(request));
}

void Haptics::playTransient(float intensity, float sharpness) {
    HapticRequest request;
    request.kind = HapticRequestKind::Transient;
    request.intensity = intensity;
    request.sharpness = sharpness;
    submit(std::move(request));
}

void Haptics::playPattern(std::vector<HapticPulse> pulses) {
    HapticRequest request;
    request.kind = HapticRequestKind::Pattern;
    request.pulses = std::move(pulses);
    submit(std::move(request));
}

void Haptics::submit(HapticRequest request) {
    request.time = world_.time().time();
    request.delivered = vibratesAtAll(request) && enabled_ && device_->isSupported();
    // The log takes its copy before the request is moved and clamped. An intensity of 1.5 is
    // therefore recorded as 1.5, while the device receives 1.
    requests_.push_back(request);
    if (request.delivered) {
        device_->vibrate(inDeviceRange(std::move(request)));
    }
}

}  // namespace engine
