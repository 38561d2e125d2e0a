#pragma once
// The haptics library: predefined vibrations, transient taps and custom patterns, a switch
// that turns all vibration off, and a record of every request for tests. A World service
// (world.service<Haptics>()); its device is the desktop one until setDevice. Main thread.

#include "engine/core/World.h"
#include "engine/haptics/HapticRequest.h"
#include "engine/haptics/HapticsDevice.h"

#include <memory>
#include <vector>

namespace engine {

class Haptics : public WorldService {
public:
    explicit Haptics(World& world);

    /// Replaces the device; returns it for scripting.
    template <class D>
    D& setDevice(std::unique_ptr<D> device) {
        D& result = *device;
        device_ = std::move(device);
        return result;
    }
    HapticsDevice& device() { return *device_; }

    /// The device can vibrate.
    bool isSupported() const { return device_->isSupported(); }
    /// The library's own switch; while off, requests are recorded but nothing vibrates.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// A predefined vibration; None is recorded and never vibrates.
    void play(HapticType type);
    /// A short tap; intensity and sharpness in 0..1 (recorded as asked, clamped for the device).
    void playTransient(float intensity, float sharpness);
    /// A custom pattern, played in order; an empty pattern vibrates nothing.
    void playPattern(std::vector<HapticPulse> pulses);

    /// Every request in order, including those the switch or the device refused.
    const std::vector<HapticRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

private:
    void submit(HapticRequest request);

    World& world_;
    std::unique_ptr<HapticsDevice> device_;
    bool enabled_ = true;
    std::vector<HapticRequest> requests_;
};

}  // namespace engine
