/*
 * Times each level from its load to its unload and derives the easy rule from that duration and
 * the failure count, so the load handler must run before the unload handler.
 */
#include "shell/level/PlayerSkillTracker.h"

#include "engine/core/Time.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"

namespace posegame {

void PlayerSkillTracker::handleLevelLoaded(const Level& level) {
    levelStartTimestamp = static_cast<float>(level.time().time());
}

void PlayerSkillTracker::handleLevelUnloaded(const Level& level, bool isStoryLevel) {
    if (isStoryLevel) {
        // At 20 s this exceeds the 17 s limit, so with dynamic difficulty on, the level after a
        // story level is easy.
        lastLevelDuration = kStoryLevelSeconds;
    } else {
        lastLevelDuration = static_cast<float>(level.time().time()) - levelStartTimestamp;
    }
}

bool PlayerSkillTracker::shouldLevelBeEasy() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    if (!flags || !flags->dynamicDifficulty) {
        return true;
    }
    return numberOfLevelFailsInARow >= kFailsInARowForEasy || lastLevelDuration > kSlowLevelSeconds;
}

}  // namespace posegame
