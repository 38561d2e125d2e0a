/*
 * Stands between the game and a replaceable backend. Requests are recorded in calls_ first, then
 * passed on or answered here; level reports and the privacy page do not reach the backend. The
 * backend answers through reportLoaded and reportReady, which run the handlers registered by then;
 * a handler added later gets no replay, so add handlers before initialise.
 */
#include "engine/western/WesternSdk.h"

#include "engine/log/Log.h"
#include "engine/western/DesktopWesternSdkBackend.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

// Strips outer blanks and one leading plus, which from_chars does not accept, then requires the
// rest to be used up. " +42 " gives 42; "42px" stops at the p and "3000000000" overflows int, so
// both give nullopt.
std::optional<int> parseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

WesternSdk::WesternSdk(World& world)
    : world_(world), backend_(std::make_unique<DesktopWesternSdkBackend>()) {}

void WesternSdk::initialise() {
    // Recorded first, because the backend may run the handlers before its initialise returns.
    record(WesternSdkCallKind::Initialise);
    backend_->initialise(*this);
}

// Has no once-only guard, unlike reportReady: each report runs the handlers again.
void WesternSdk::reportLoaded(bool success, const std::string& error) {
    // A handler may add handlers; walk a copy.
    auto handlers = loadedHandlers_;
    for (const auto& handler : handlers) {
        handler(success, error);
    }
}

void WesternSdk::reportReady() {
    if (ready_) {
        return;
    }
    // Set before the handlers run, so isReady is true inside them and a nested report returns at
    // once.
    ready_ = true;
    auto handlers = readyHandlers_;
    for (const auto& handler : handlers) {
        handler();
    }
}

int WesternSdk::configValue(std::string_view key, int defaultValue) const {
    std::optional<WesternConfigValue> value = backend_->configValue(key);
    if (!value) {
        return defaultValue;
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        return parseDecimal(*text).value_or(defaultValue);
    }
    if (const auto* whole = std::get_if<int64_t>(&*value)) {
        // Checked before the cast, which would otherwise turn 3000000000 into -1294967296. Only
        // this case logs a warning; unparsable text, fractions and flags fall back silently.
        if (*whole >= std::numeric_limits<int>::min() &&
            *whole <= std::numeric_limits<int>::max()) {
            return static_cast<int>(*whole);
        }
        Log::warning("WesternSdk: the configuration value " + std::string(key) + " = " +
                     std::to_string(*whole) + " is out of range; using the default");
    }
    return defaultValue;
}

void WesternSdk::notifyLevelStarted(int64_t level, std::optional<std::string> levelName) {
    record(WesternSdkCallKind::LevelStarted, level, std::move(levelName));
}

void WesternSdk::notifyLevelCompleted(int64_t level, std::function<void()> done,
                                      std::optional<std::string> levelName) {
    record(WesternSdkCallKind::LevelCompleted, level, std::move(levelName));
    // An empty callback is allowed, but calling an empty std::function throws, hence the test.
    if (done) {
        done();
    }
}

void WesternSdk::notifyLevelFailed(int64_t level, std::function<void()> done,
                                   std::optional<std::string> levelName) {
    record(WesternSdkCallKind::LevelFailed, level, std::move(levelName));
    if (done) {
        done();
    }
}

bool WesternSdk::isTrackingAuthorizationRequired() const {
    return backend_->trackingAuthorization() == TrackingAuthorization::NotDetermined;
}

void WesternSdk::requestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) {
    record(WesternSdkCallKind::RequestTrackingAuthorization);
    // The wrapper gives the backend a callable function even when done is empty, as backends may
    // call it without a check.
    backend_->requestTrackingAuthorization([done = std::move(done)](TrackingAuthorization status) {
        if (done) {
            done(status);
        }
    });
}

void WesternSdk::openPrivacy(std::function<void()> done) {
    record(WesternSdkCallKind::OpenPrivacy);
    if (done) {
        done();
    }
}

void WesternSdk::record(WesternSdkCallKind kind, int64_t level,
                        std::optional<std::string> levelName) {
    // Stamped with the time of the request. The list grows until clearCalls.
    calls_.push_back({kind, level, std::move(levelName), world_.time().time()});
}

}  // namespace engine
