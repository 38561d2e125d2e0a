#pragma once
// One vibration asked of the haptics library: a predefined type, a transient tap with an
// intensity and a sharpness, or a custom pattern of pulses. Plain values, freely copied.

#include "engine/haptics/HapticType.h"

#include <vector>

namespace engine {

/// One pulse of a custom pattern. Times in seconds; intensity and sharpness in 0..1.
struct HapticPulse {
    float delay = 0;  ///< pause before this pulse, after the previous one ended
    float duration = 0;
    float intensity = 1;
    float sharpness = 0.5f;
};

enum class HapticRequestKind { Predefined, Transient, Pattern };

struct HapticRequest {
    HapticRequestKind kind = HapticRequestKind::Predefined;
    HapticType type = HapticType::None;  ///< Predefined only
    float intensity = 0;                 ///< Transient only, as asked (device: 0..1)
    float sharpness = 0;                 ///< Transient only, as asked (device: 0..1)
    std::vector<HapticPulse> pulses;     ///< Pattern only
    double time = 0;                     ///< game time of the request, seconds
    bool delivered = false;              ///< it reached a supported device with haptics on
};

}  // namespace engine
