#pragma once
// One event sent to the analytics service: a progression, a design event, an error event or
// a custom dimension change. Plain values; only the fields of its kind are meaningful.

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnalyticsEventKind { Progression, Design, Error, CustomDimension };
enum class ProgressionStatus { Start, Complete, Fail };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

struct AnalyticsEvent {
    AnalyticsEventKind kind = AnalyticsEventKind::Design;
    double time = 0;  ///< scaled game time, seconds

    ProgressionStatus status = ProgressionStatus::Start;  ///< Progression
    std::vector<std::string> progression;                 ///< Progression: 1 to 3 names
    std::optional<int> score;                             ///< Progression

    std::string eventId;          ///< Design
    std::optional<double> value;  ///< Design

    ErrorSeverity severity = ErrorSeverity::Info;  ///< Error
    std::string message;                           ///< Error

    int dimension = 0;           ///< CustomDimension: 1, 2 or 3
    std::string dimensionValue;  ///< CustomDimension
};

}  // namespace engine
