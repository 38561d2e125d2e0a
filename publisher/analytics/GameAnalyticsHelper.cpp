/*
 * Turns each level event into one call on the World's Analytics service. The handlers share one
 * shape: ask isSending, then pass the service, a status or severity and the event's texts to
 * sendProgression (start, completion, failure) or sendError (skip, restart, repeated failures).
 * Those two choose between the normal and the pack form by isSpecial. Nothing is remembered
 * between events, and the service is looked up only once isSending has agreed.
 */
#include "publisher/analytics/GameAnalyticsHelper.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace posegame {

namespace {

using engine::ErrorSeverity;
using engine::ProgressionStatus;

/// The event's level: a progression event for a normal level, else the design event
/// `packEvent` + pack name + number, joined without separators.
void sendProgression(engine::Analytics& analytics, ProgressionStatus status, const char* packEvent,
                     int index, bool isSpecial, const std::string& packName,
                     int specialLevelIndex) {
    // For a start, index 12 of a normal level gives the progression event Start with "12". Level 3
    // of a pack named "Cats" gives the design event "PackStartCats3", and `index` is not used.
    if (isSpecial) {
        analytics.addDesignEvent(packEvent + packName + std::to_string(specialLevelIndex));
    } else {
        analytics.addProgressionEvent(status, std::to_string(index));
    }
}

/// An error event: `levelText` + index for a normal level, `packText` + pack name + number
/// for a special one.
void sendError(engine::Analytics& analytics, ErrorSeverity severity, const char* levelText,
               const char* packText, int index, bool isSpecial, const std::string& packName,
               int specialLevelIndex) {
    // The space before the name or number comes from the literals the handlers pass, so they must
    // keep their trailing blank: a skip of level 7 reads "Level Skipped 7", and level 3 of a pack
    // "Cats" reads "Skipped Cats3".
    analytics.addErrorEvent(severity, isSpecial
                                          ? packText + packName + std::to_string(specialLevelIndex)
                                          : levelText + std::to_string(index));
}

}  // namespace

bool GameAnalyticsHelper::isSending() const {
    const engine::Device* device = world().findService<engine::Device>();
    // A World without a Device service counts as a running game, so events are sent there; only a
    // Device that reports the editor holds them back.
    return !device || !device->isEditor();
}

void GameAnalyticsHelper::OnLevelStarted(int index, bool isSpecial,
                                         const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    if (isSending()) {
        sendProgression(world().service<engine::Analytics>(), ProgressionStatus::Start, "PackStart",
                        index, isSpecial, specialLevelPackName, specialLevelIndex);
    }
}

void GameAnalyticsHelper::OnLevelComplete(int index, bool isSpecial,
                                          const std::string& specialLevelPackName,
                                          int specialLevelIndex) {
    if (isSending()) {
        sendProgression(world().service<engine::Analytics>(), ProgressionStatus::Complete,
                        "PackDone", index, isSpecial, specialLevelPackName, specialLevelIndex);
    }
}

void GameAnalyticsHelper::OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                                        const std::string& specialLevelPackName,
                                        int specialLevelIndex) {
    if (isSending()) {
        // `reason` is not part of the event: a failure of normal level 5 is sent as Fail with "5",
        // whatever the reason was.
        sendProgression(world().service<engine::Analytics>(), ProgressionStatus::Fail, "PackFail",
                        index, isSpecial, specialLevelPackName, specialLevelIndex);
    }
}

void GameAnalyticsHelper::OnLevelSkipped(int index, bool isSpecial,
                                         const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    if (isSending()) {
        sendError(world().service<engine::Analytics>(), ErrorSeverity::Warning, "Level Skipped ",
                  "Skipped ", index, isSpecial, specialLevelPackName, specialLevelIndex);
    }
}

void GameAnalyticsHelper::OnLevelRestarted(int index, bool isSpecial,
                                           const std::string& specialLevelPackName,
                                           int specialLevelIndex) {
    if (isSending()) {
        // Restarts go out with Info severity, while skips and repeated failures use Warning, which
        // keeps the two groups apart among the error events.
        sendError(world().service<engine::Analytics>(), ErrorSeverity::Info, "Level Restart ",
                  "Restart ", index, isSpecial, specialLevelPackName, specialLevelIndex);
    }
}

void GameAnalyticsHelper::OnLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                   const std::string& specialLevelPackName,
                                                   int specialLevelIndex) {
    if (isSending()) {
        // The event tells which level was failed repeatedly, not how often; `failureCount` is not
        // passed on.
        sendError(world().service<engine::Analytics>(), ErrorSeverity::Warning,
                  "Excessive Failures ", "Excessive Fail ", index, isSpecial, specialLevelPackName,
                  specialLevelIndex);
    }
}

}  // namespace posegame
