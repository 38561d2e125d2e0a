/*
 * Splits level events between two destinations: a normal level's start, completion or failure goes
 * to the CorvantideVantor facade, a special pack's to the GameAnalyticsHelper base. Starts,
 * completions and restarts pass through a routine that waits a frame before it asks IsReady; a
 * failure is checked and sent within the call itself. Skips and excessive failures are not
 * overridden, so the base sends them without asking the facade.
 */
#include "publisher/analytics/CorvantideHelper.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "publisher/western/CorvantideVantor.h"

#include <optional>

namespace posegame {

void CorvantideHelper::OnLevelStarted(int index, bool isSpecial,
                                      const std::string& specialLevelPackName,
                                      int specialLevelIndex) {
    if (isSending()) {
        startRoutine(
            levelStartReport(index, isSpecial, specialLevelPackName, specialLevelIndex, true));
    }
}

void CorvantideHelper::OnLevelComplete(int index, bool isSpecial,
                                       const std::string& specialLevelPackName,
                                       int specialLevelIndex) {
    if (isSending()) {
        startRoutine(
            levelCompleteReport(index, isSpecial, specialLevelPackName, specialLevelIndex, true));
    }
}

void CorvantideHelper::OnLevelFailed(int index, const std::string& reason, bool isSpecial,
                                     const std::string& specialLevelPackName,
                                     int specialLevelIndex) {
    // A failure gets no second try: if the facade is not ready at this moment the event is
    // dropped, for a pack level too, although that one would go to the base.
    if (!isSending() || !CorvantideVantor::IsReady(world())) {
        return;
    }
    if (isSpecial) {
        // The qualified name makes this a non-virtual call; a plain OnLevelFailed would land in
        // this override again and recurse without end.
        GameAnalyticsHelper::OnLevelFailed(index, reason, isSpecial, specialLevelPackName,
                                           specialLevelIndex);
    } else {
        CorvantideVantor::NotifyLevelFailed(
            world(), index, [] {}, std::nullopt);
    }
}

void CorvantideHelper::OnLevelRestarted(int index, bool isSpecial,
                                        const std::string& specialLevelPackName,
                                        int specialLevelIndex) {
    if (isSending()) {
        startRoutine(levelRestartReport(index, isSpecial, specialLevelPackName, specialLevelIndex));
    }
}

// The pack name is taken by value because the routine goes on after the handler has returned, when
// a reference to the caller's string might no longer be valid.
engine::Routine CorvantideHelper::levelStartReport(int index, bool isSpecial, std::string packName,
                                                   int specialLevelIndex, bool allowRetry) {
    co_await engine::nextFrame();
    if (CorvantideVantor::IsReady(world())) {
        engine::Log::info("Issuing level start analytics " + packName + std::to_string(index));
        if (isSpecial) {
            GameAnalyticsHelper::OnLevelStarted(index, isSpecial, packName, specialLevelIndex);
        } else {
            CorvantideVantor::NotifyLevelStarted(world(), index, std::nullopt);
        }
    } else if (allowRetry) {
        engine::Log::info("Retrying level start analytics " + std::to_string(index));
        co_await engine::seconds(kRetryDelay);
        // The second pass repeats the whole routine, so it asks IsReady one frame after the 5 s
        // are over. Passing false sends it to the warning if the facade is still not ready, which
        // ends the recursion after one retry.
        co_await levelStartReport(index, isSpecial, packName, specialLevelIndex, false);
    } else {
        engine::Log::warning("Unable to log level start");
    }
}

engine::Routine CorvantideHelper::levelCompleteReport(int index, bool isSpecial,
                                                      std::string packName, int specialLevelIndex,
                                                      bool allowRetry) {
    co_await engine::nextFrame();
    if (CorvantideVantor::IsReady(world())) {
        if (isSpecial) {
            GameAnalyticsHelper::OnLevelComplete(index, isSpecial, packName, specialLevelIndex);
        } else {
            CorvantideVantor::NotifyLevelCompleted(
                world(), index, [] {}, std::nullopt);
        }
    } else if (allowRetry) {
        co_await engine::seconds(kRetryDelay);
        // Works as in levelStartReport, except that a completion still unsent after this second
        // pass is dropped without a log line.
        co_await levelCompleteReport(index, isSpecial, packName, specialLevelIndex, false);
    }
}

engine::Routine CorvantideHelper::levelRestartReport(int index, bool isSpecial,
                                                     std::string packName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (CorvantideVantor::IsReady(world())) {
        // Normal and pack levels both go to the base here; the facade only decides, by being
        // ready, whether the restart is sent.
        GameAnalyticsHelper::OnLevelRestarted(index, isSpecial, packName, specialLevelIndex);
    }
}

}  // namespace posegame
