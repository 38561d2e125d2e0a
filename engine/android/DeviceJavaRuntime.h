#pragma once
// The Java side of a phone described by a device file (DeviceProfile): the SDK's identity,
// configuration, ad, login, real-name and network calls answer as the profile says, with the
// messages the SDK would send back; every other call answers the Java defaults like the
// desktop. Main thread only.

#include "engine/android/DeviceProfile.h"
#include "engine/android/JavaRuntime.h"

namespace engine {

class DeviceJavaRuntime final : public JavaRuntime {
public:
    explicit DeviceJavaRuntime(DeviceProfile profile) : profile_(std::move(profile)) {}

    bool hasClass(std::string_view) const override { return true; }
    bool hasCurrentActivity() const override { return true; }
    JavaAnswer answer(const AndroidCall& call) override;

    const DeviceProfile& profile() const { return profile_; }

private:
    JavaAnswer answerAd(const std::string& placement) const;
    JavaAnswer answerLogin(std::string_view method) const;

    DeviceProfile profile_;
};

}  // namespace engine
