#pragma once
// The analytics service on a desktop: the remote configuration is ready at once and empty,
// so every value is its default.

#include "engine/analytics/AnalyticsBackend.h"

namespace engine {

class DesktopAnalyticsBackend final : public AnalyticsBackend {
public:
    bool isRemoteConfigReady() const override { return true; }
    std::optional<std::string> remoteConfigValue(std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace engine
