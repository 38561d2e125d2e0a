/*
 * Decides whether the next level should be easy from recent failures and the time spent in the
 * last level. Loading stores a start time and unloading turns it into a duration, so the two calls
 * must come in pairs.
 */
#include "shell/PlayerSkillTracker.h"

#include "engine/core/Time.h"
#include "meta/LoveStoryLevelPackManager.h"
#include "shell/FeatureFlags.h"
#include "shell/GameManager.h"
#include "shell/Level.h"

namespace posegame {

void PlayerSkillTracker::handleLevelLoaded(const Level& level) {
    levelStartTimestamp = static_cast<float>(level.time().time());
}

void PlayerSkillTracker::handleLevelUnloaded(const Level& level) {
    if (isStoryLevel(&level)) {
        // Story levels get a fixed duration, so their real playing time never affects the
        // difficulty.
        lastLevelDuration = kStoryLevelSeconds;
    } else {
        lastLevelDuration = static_cast<float>(level.time().time()) - levelStartTimestamp;
    }
}

bool PlayerSkillTracker::isStoryLevel(const Level* level) {
    const LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
    // Testing story first keeps a level without a pack from matching a missing manager, null
    // against null.
    return level && level->isSpecialLevel && story && level->specialLevelPackManager == story;
}

bool PlayerSkillTracker::shouldLevelBeEasy() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // With the flag off or no FeatureFlags present, every level is easy.
    if (!flags || !flags->dynamicDifficulty) {
        return true;
    }
    const GameManager* game = GameManager::Instance.get();
    int failsInARow = game ? game->numberOfLevelFailsInARow : 0;
    return failsInARow >= kFailsInARowForEasy || lastLevelDuration > kSlowLevelSeconds;
}

}  // namespace posegame
