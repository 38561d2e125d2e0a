/*
 * Turns what happens to a level into events for the analytics sinks held by the controller. The
 * send methods describe the level by a context, log a line and pass sendToSinks a small function
 * that makes the matching call on one sink. The level number and the failure count are read from
 * the controller at that moment, so a caller has to update them before it sends.
 */
#include "game/LevelAnalytics.h"

#include "engine/log/Log.h"
#include "game/BoolText.h"
#include "game/GameManager.h"
#include "publisher/analytics/AnalyticsHelper.h"
#include "shell/level/Level.h"

#include <exception>

namespace posegame {

using engine::Log;

namespace {

// The count must be above this value: failures 1 and 2 send just the failed event, failure 3 also
// sends the excessive one.
constexpr int kExcessiveFailuresInARow = 2;

}  // namespace

void LevelAnalytics::collectSinks() {
    // Entries are appended without looking for duplicates, so a second call would make each sink
    // receive every event twice.
    for (AnalyticsHelper* sink : game_.getComponents<AnalyticsHelper>()) {
        game_.analyticsHelpers.emplace_back(sink);
    }
    Log::info("Found analytics helpers: " +
              std::to_string(static_cast<int>(game_.analyticsHelpers.size())));
}

LevelAnalytics::Context LevelAnalytics::context() const {
    const Level* loaded = game_.level.get();
    if (!loaded) {
        return {};
    }
    // These are copies, so a context taken before an unload still describes that level afterwards.
    return {loaded->isSpecialLevel, loaded->specialLevelPackName, loaded->levelIndex};
}

void LevelAnalytics::log(std::string_view eventName, const Context& context) const {
    if (!Log::isEnabled()) {
        return;
    }
    // Two numbers are logged: the player's level number from the controller and the level's own
    // position in its list.
    Log::info("Issuing " + std::string(eventName) + " analytics event: Level Index: " +
              std::to_string(game_.levelIndex) + " Is Special: " + boolText(context.isSpecial) +
              " Special Pack Name: " + context.packName +
              " Special Level Index: " + std::to_string(context.specialIndex) + " ");
}

template <class Send>
void LevelAnalytics::sendToSinks(Send&& send) {
    for (const engine::Ref<AnalyticsHelper>& entry : game_.analyticsHelpers) {
        AnalyticsHelper* sink = entry.get();
        if (!sink) {
            continue;
        }
        // The try block sits inside the loop, so one failing sink does not keep the event from
        // those after it.
        try {
            send(*sink);
        } catch (const std::exception& error) {
            Log::error("GameManager: analytics sink " + std::string(sink->typeName()) + " on '" +
                       sink->name() + "' failed and is skipped: " + error.what());
        }
    }
}

void LevelAnalytics::sendStarted() {
    Context level = context();
    log("Level Started", level);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelStarted(game_.levelIndex, level.isSpecial, level.packName, level.specialIndex);
    });
}

void LevelAnalytics::sendCompleted() {
    Context level = context();
    log("Level Completed", level);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelComplete(game_.levelIndex, level.isSpecial, level.packName, level.specialIndex);
    });
}

void LevelAnalytics::sendSkipped() {
    Context level = context();
    log("Level Skipped", level);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelSkipped(game_.levelIndex, level.isSpecial, level.packName, level.specialIndex);
    });
}

void LevelAnalytics::sendRestarted(const Context& restarted) {
    log("Level Restart", restarted);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelRestarted(game_.levelIndex, restarted.isSpecial, restarted.packName,
                              restarted.specialIndex);
    });
}

void LevelAnalytics::sendFailed(const std::string& reason) {
    Context level = context();
    log("Level Failed", level);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelFailed(game_.levelIndex, reason, level.isSpecial, level.packName,
                           level.specialIndex);
    });
    // Nothing is counted here; the caller must have added this failure already. The failed event
    // goes to the sinks first.
    if (game_.numberOfLevelFailsInARow > kExcessiveFailuresInARow) {
        sendExcessiveFailures();
    }
}

void LevelAnalytics::sendExcessiveFailures() {
    Context level = context();
    log("LevelExcessiveFailures", level);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelExcessiveFailures(game_.levelIndex, game_.numberOfLevelFailsInARow,
                                      level.isSpecial, level.packName, level.specialIndex);
    });
}

}  // namespace posegame
