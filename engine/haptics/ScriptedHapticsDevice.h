#pragma once
// A stand-in phone motor for tests: supported unless told otherwise; keeps every request
// that actually vibrated.

#include "engine/haptics/HapticsDevice.h"

#include <vector>

namespace engine {

class ScriptedHapticsDevice final : public HapticsDevice {
public:
    bool isSupported() const override { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }
    void vibrate(const HapticRequest& request) override { vibrations_.push_back(request); }
    const std::vector<HapticRequest>& vibrations() const { return vibrations_; }

private:
    bool supported_ = true;
    std::vector<HapticRequest> vibrations_;
};

}  // namespace engine
