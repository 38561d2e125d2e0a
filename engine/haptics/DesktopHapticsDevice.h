#pragma once
// A desktop has no vibration motor: haptics are unsupported and nothing vibrates.

#include "engine/haptics/HapticsDevice.h"

namespace engine {

class DesktopHapticsDevice final : public HapticsDevice {
public:
    bool isSupported() const override { return false; }
    void vibrate(const HapticRequest&) override {}
};

}  // namespace engine
