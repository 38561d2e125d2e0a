#pragma once
// The analytics service client: progression, design and error events, custom dimensions and
// remote configuration values. Every event is kept for tests and, once an event file is set,
// appended to it as one JSON object per line, flushed per event. A file that cannot be
// written is reported once; its lines wait in memory and go out when writing works again.
// A World service (world.service<Analytics>()); the desktop backend until setBackend.

#include "engine/analytics/AnalyticsBackend.h"
#include "engine/analytics/AnalyticsEvent.h"
#include "engine/core/World.h"

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Analytics : public WorldService {
public:
    explicit Analytics(World& world);

    /// Replaces the remote side; returns it for scripting.
    template <class B>
    B& setBackend(std::unique_ptr<B> backend) {
        B& result = *backend;
        backend_ = std::move(backend);
        return result;
    }

    /// Appends later events to `file` (normally "analytics.jsonl" in the data folder).
    void setEventFile(std::filesystem::path file);

    /// A progression event; empty trailing progression names are left out.
    void addProgressionEvent(ProgressionStatus status, std::string progression01,
                             std::string progression02 = "", std::string progression03 = "",
                             std::optional<int> score = std::nullopt);
    void addDesignEvent(std::string eventId, std::optional<double> value = std::nullopt);
    void addErrorEvent(ErrorSeverity severity, std::string message);
    /// Sets custom dimension 1, 2 or 3 (another number is a programming error).
    void setCustomDimension(int dimension, std::string value);
    /// The value last set for dimension 1, 2 or 3; "" before any.
    const std::string& customDimension(int dimension) const;

    bool isRemoteConfigReady() const { return backend_->isRemoteConfigReady(); }
    /// The remote value under `key`, or `defaultValue` when there is none.
    std::string remoteConfigValue(std::string_view key, std::string defaultValue) const;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    /// Lines waiting for the event file to become writable.
    size_t unwrittenLineCount() const { return unwritten_.size(); }

private:
    void append(AnalyticsEvent event);
    void writeWaitingLines();

    World& world_;
    std::unique_ptr<AnalyticsBackend> backend_;
    std::array<std::string, 3> dimensions_;
    std::vector<AnalyticsEvent> events_;
    std::optional<std::filesystem::path> eventFile_;
    std::ofstream out_;
    std::deque<std::string> unwritten_;
    bool failureReported_ = false;
};

}  // namespace engine
