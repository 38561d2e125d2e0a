/*
 * Moves the player's level number between the controller and the preferences, steps it up and
 * down, and counts failures in a row. The number lives in GameManager, so this code holds no copy
 * that could drift from it. Incrementing saves at once, while decrementing and the first-launch
 * move change only the field and leave saving to a later persist. The first-launch move judges the
 * player by the level number, so the stored value has to be read before it runs.
 */
#include "game/LevelProgress.h"

#include "engine/log/Log.h"
#include "game/GameManager.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/rewards/RewardManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/PlayerSkillTracker.h"

#include <string>

namespace posegame {

namespace {

// A level number above this at the first launch of this build comes from an older build.
constexpr int kUpgradeLevelThreshold = 2;
constexpr int kUpgradeChallengeThreshold = 67;
constexpr int kUpgradeResumeLevel = 68;

}  // namespace

void LevelProgress::readStored() {
    int stored =
        GamePreferences::of(game_.world()).getInt(GameManager::LEVEL_INDEX_KEY, game_.levelIndex);
    if (stored < 1) {
        engine::Log::warning("GameManager: the stored level index " + std::to_string(stored) +
                             " is not a level number; starting at level 1");
        stored = 1;
    }
    game_.levelIndex = stored;
}

void LevelProgress::persist() {
    engine::Preferences& store = GamePreferences::of(game_.world());
    store.setInt(GameManager::LEVEL_INDEX_KEY, game_.levelIndex);
    store.save();
}

void LevelProgress::migrateFirstLaunch(FeatureFlags& flags) {
    if (!flags.firstLaunch) {
        return;
    }
    // A player at level 2 or below is only acknowledged. Levels 3 to 67 get version 0 and keep
    // their number, while level 70, for example, also drops to 68.
    if (game_.levelIndex > kUpgradeLevelThreshold) {
        flags.setCompatibilityVersion(0);
        if (game_.levelIndex > kUpgradeChallengeThreshold) {
            game_.levelIndex = kUpgradeResumeLevel;
            if (ChallengesLevelPackManager* challenges =
                    ChallengesLevelPackManager::Instance.get()) {
                challenges->addExclamationMark();
            }
        }
    }
    flags.acknowledgeFirstLaunch();
}

bool LevelProgress::increment() {
    if (game_.isSpecialLevelLoaded()) {
        return false;
    }
    game_.wasLevelIndexDecrementedSinceLastIncrement = false;
    ++game_.levelIndex;
    persist();
    // Equality rather than a lower bound makes the marks appear on the step itself: with a maximum
    // of 100 they come on moving from 101 to 102, not again at 103.
    if (game_.levelIndex == game_.maxLevelIndex + 2) {
        markEveryPack();
    }
    return true;
}

void LevelProgress::markEveryPack() {
    if (LoveStoryLevelPackManager* pack = LoveStoryLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get()) {
        challenges->addExclamationMark();
    }
    if (RewardManager* rewards = RewardManager::Instance.get()) {
        rewards->addExclamationMark();
    }
}

bool LevelProgress::decrement() {
    if (game_.isSpecialLevelLoaded()) {
        return false;
    }
    game_.wasLevelIndexDecrementedSinceLastIncrement = true;
    --game_.levelIndex;
    return true;
}

void LevelProgress::countLoad() {
    // Retrying the same number keeps the count: two failures on level 5 stay two when 5 is loaded
    // again and become 0 when 6 is loaded.
    if (game_.levelIndex != game_.previouslyLoadedLevelIndex) {
        game_.previouslyLoadedLevelIndex = game_.levelIndex;
        setFailsInARow(0);
    }
}

void LevelProgress::countFailure() {
    setFailsInARow(game_.numberOfLevelFailsInARow + 1);
}

void LevelProgress::setFailsInARow(int count) {
    game_.numberOfLevelFailsInARow = count;
    // PlayerSkillTracker holds its own copy, so both are written together here to keep them equal.
    PlayerSkillTracker::numberOfLevelFailsInARow = count;
}

}  // namespace posegame
