#pragma once
// The controller's six level events: each logs its line while logging is on and goes to every
// analytics sink of the controller (GameManager::analyticsHelpers) in list order, with the
// controller's level number and the loaded level's context. Owned by GameManager; main thread.

#include <string>
#include <string_view>

namespace posegame {

class AnalyticsHelper;
class GameManager;

class LevelAnalytics {
public:
    /// What an event tells of the loaded level; without one: not special, no pack, index 0.
    struct Context {
        bool isSpecial = false;
        std::string packName;
        /// The level's own position in its list.
        int specialIndex = 0;
    };

    explicit LevelAnalytics(GameManager& game) : game_(game) {}

    /// Adds every AnalyticsHelper on the controller's object to its sinks, in component order.
    void collectSinks();
    /// The context of the level loaded now.
    Context context() const;

    void sendStarted();
    void sendCompleted();
    void sendSkipped();
    /// `restarted` is the context of the level that restarts, taken before it was unloaded.
    void sendRestarted(const Context& restarted);
    /// Also sends the excessive-failures event once the level failed more than twice in a row.
    void sendFailed(const std::string& reason);
    void sendExcessiveFailures();

private:
    void log(std::string_view eventName, const Context& context) const;
    /// Calls `send` on every live sink in list order; logs and skips a sink that throws.
    template <class Send>
    void sendToSinks(Send&& send);

    GameManager& game_;
};

}  // namespace posegame
