#pragma once
// The analytics service's remote side behind Analytics: whether its remote configuration
// has arrived and its values. Owned by Analytics; main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    virtual bool isRemoteConfigReady() const = 0;
    virtual std::optional<std::string> remoteConfigValue(std::string_view key) const = 0;
};

}  // namespace engine
