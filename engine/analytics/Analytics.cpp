/*
 * Turns each reported event into an AnalyticsEvent stamped with the World's time, keeps it in
 * events_ and, when an event file is set, queues it as a JSON line. The reporting methods end in
 * append, which fills unwritten_ and then has writeWaitingLines drain it from the front, so lines
 * reach the file in the order they were added. setEventFile drains the same queue, so lines an
 * earlier file did not take go to the new one. Remote configuration bypasses all this and asks the
 * backend directly.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/DesktopAnalyticsBackend.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

// These names go into the event file, so renaming one changes the format its readers see.
const char* statusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "?";
}

const char* severityName(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Debug:
            return "Debug";
        case ErrorSeverity::Info:
            return "Info";
        case ErrorSeverity::Warning:
            return "Warning";
        case ErrorSeverity::Error:
            return "Error";
        case ErrorSeverity::Critical:
            return "Critical";
    }
    return "?";
}

// An unset score or value leaves its key out, so a score of 0 stays distinct from no score.
Json toJson(const AnalyticsEvent& event) {
    Json line = {{"time", event.time}};
    switch (event.kind) {
        case AnalyticsEventKind::Progression:
            line["type"] = "progression";
            line["status"] = statusName(event.status);
            line["progression"] = event.progression;
            if (event.score)
                line["score"] = *event.score;
            break;
        case AnalyticsEventKind::Design:
            line["type"] = "design";
            line["eventId"] = event.eventId;
            if (event.value)
                line["value"] = *event.value;
            break;
        case AnalyticsEventKind::Error:
            line["type"] = "error";
            line["severity"] = severityName(event.severity);
            line["message"] = event.message;
            break;
        case AnalyticsEventKind::CustomDimension:
            line["type"] = "customDimension";
            line["dimension"] = event.dimension;
            // "value" holds text here but a number in a design line, so a reader has to look at
            // "type" first.
            line["value"] = event.dimensionValue;
            break;
    }
    return line;
}

// Must run before dimensions_ is indexed with dimension - 1, since 0 or 4 would fall outside the
// array.
void checkDimension(int dimension) {
    if (dimension < 1 || dimension > 3) {
        throw std::out_of_range("Analytics: custom dimension " + std::to_string(dimension) +
                                " does not exist (1, 2 or 3)");
    }
}

}  // namespace

Analytics::Analytics(World& world)
    : world_(world), backend_(std::make_unique<DesktopAnalyticsBackend>()) {}

void Analytics::setEventFile(std::filesystem::path file) {
    // writeWaitingLines opens a file just when none is open, so without this close later lines
    // would keep going to the old file.
    out_.close();
    eventFile_ = std::move(file);
    failureReported_ = false;
    writeWaitingLines();
}

void Analytics::addProgressionEvent(ProgressionStatus status, std::string progression01,
                                    std::string progression02, std::string progression03,
                                    std::optional<int> score) {
    AnalyticsEvent event;
    event.kind = AnalyticsEventKind::Progression;
    event.status = status;
    event.progression = {std::move(progression01), std::move(progression02),
                         std::move(progression03)};
    // ("World", "", "") becomes ["World"], while ("World", "", "Boss") keeps its empty middle name
    // so that positions hold. The first name stays even when empty, so the list is never empty.
    while (event.progression.size() > 1 && event.progression.back().empty()) {
        event.progression.pop_back();
    }
    event.score = score;
    append(std::move(event));
}

void Analytics::addDesignEvent(std::string eventId, std::optional<double> value) {
    AnalyticsEvent event;
    event.kind = AnalyticsEventKind::Design;
    event.eventId = std::move(eventId);
    event.value = value;
    append(std::move(event));
}

void Analytics::addErrorEvent(ErrorSeverity severity, std::string message) {
    AnalyticsEvent event;
    event.kind = AnalyticsEventKind::Error;
    event.severity = severity;
    event.message = std::move(message);
    append(std::move(event));
}

void Analytics::setCustomDimension(int dimension, std::string value) {
    checkDimension(dimension);
    // Copied here because the event takes the string by move further down.
    dimensions_[dimension - 1] = value;
    AnalyticsEvent event;
    event.kind = AnalyticsEventKind::CustomDimension;
    event.dimension = dimension;
    event.dimensionValue = std::move(value);
    append(std::move(event));
}

// The reference is to the stored string, so it shows the new text after the next
// setCustomDimension for that dimension.
const std::string& Analytics::customDimension(int dimension) const {
    checkDimension(dimension);
    return dimensions_[dimension - 1];
}

std::string Analytics::remoteConfigValue(std::string_view key, std::string defaultValue) const {
    // The default replaces a missing value only; an empty string from the backend is returned as
    // it is.
    return backend_->remoteConfigValue(key).value_or(std::move(defaultValue));
}

void Analytics::append(AnalyticsEvent event) {
    event.time = world_.time().time();
    // Events added before a file is set stay in events_ and are not written later. The line has to
    // be built before the event is moved into events_. An indent of -1 keeps the JSON on one line,
    // and line breaks inside strings are escaped.
    if (eventFile_) {
        // Text from content or players may hold broken UTF-8; it is replaced, not refused.
        unwritten_.push_back(toJson(event).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    events_.push_back(std::move(event));
    writeWaitingLines();
}

void Analytics::writeWaitingLines() {
    if (!eventFile_ || unwritten_.empty()) {
        return;
    }
    if (!out_.is_open()) {
        // Drops error bits left by an earlier failure or by closing a stream that was not open.
        out_.clear();
        out_.open(*eventFile_, std::ios::out | std::ios::app);
    }
    while (out_.is_open() && !unwritten_.empty()) {
        out_ << unwritten_.front() << '\n';
        // Flushing makes a write error show now, while the line is still queued. It is removed
        // only after a good flush, so a failed line stays in front and is tried again first.
        out_.flush();
        if (!out_) {
            break;
        }
        unwritten_.pop_front();
    }
    if (!out_.is_open() || !out_) {
        // Closing makes the next call reopen the file, which is how writing recovers. If three
        // events fail, one error is logged and three lines wait; when the fourth event finds the
        // file writable, all four go out.
        out_.close();
        if (!failureReported_) {
            Log::error("Analytics: cannot write events to " + eventFile_->string() +
                       "; keeping them in memory");
            failureReported_ = true;
        }
        return;
    }
    // Reached once the queue is empty, so a later failure is logged again.
    failureReported_ = false;
}

}  // namespace engine
