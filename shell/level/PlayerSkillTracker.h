#pragma once
// The dynamic-difficulty rule: how long the previous level stayed loaded and whether the
// current one should be easy. Process-wide state fed by the game's controller at every load,
// unload and failure; never persisted. Main thread only.

namespace posegame {

class Level;

class PlayerSkillTracker {
public:
    static constexpr int kFailsInARowForEasy = 2;
    static constexpr float kSlowLevelSeconds = 17.0f;
    static constexpr float kStoryLevelSeconds = 20.0f;

    /// Game time (seconds) at which the current level was loaded.
    static inline float levelStartTimestamp = 0;
    /// Seconds the previous level stayed loaded; 0 at the start of the app.
    static inline float lastLevelDuration = 0;
    /// Failures of the current level number since it was first loaded (the controller's count).
    static inline int numberOfLevelFailsInARow = 0;

    static void handleLevelLoaded(const Level& level);
    /// A love-story level counts as 20 s; any other its game time since the last load.
    static void handleLevelUnloaded(const Level& level, bool isStoryLevel);
    /// True while dynamic difficulty is off; else after 2 failures in a row of the current
    /// level number or a previous level longer than 17 s.
    static bool shouldLevelBeEasy();
};

}  // namespace posegame
