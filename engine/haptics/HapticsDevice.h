#pragma once
// The vibration hardware behind Haptics. Owned by the Haptics service; called on the main
// thread only, with requests that already passed the enable switch.

#include "engine/haptics/HapticRequest.h"

namespace engine {

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual bool isSupported() const = 0;
    /// Vibrates; called only when the device is supported and haptics are on.
    virtual void vibrate(const HapticRequest& request) = 0;
};

}  // namespace engine
