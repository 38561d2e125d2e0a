/*
 * Tracks the player's progress along a row of reward levels, as an index, a percentage and one
 * claimed flag per reward. Advancing a main level or boosting feeds addPercentage, which raises
 * the mark at 100. Claiming or dismissing a full reward then moves the index on and carries the
 * surplus over. Each of these changes ends in saveState, while the claimed flags are written
 * separately and rely on that same save to be flushed.
 */
#include "meta/rewards/RewardManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/screens/GameFlow.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace posegame {

namespace {

// Stored progress is found by these exact strings; after a change to one, loadState would read the
// default instead of the player's value.
constexpr const char* kIndexKey = "PRCurrentRewardIndx";
constexpr const char* kPreviousKey = "PRPreviousRewardPrc";
constexpr const char* kCurrentKey = "PRCurrentRewardPrc";
constexpr const char* kMarkKey = "VIPExclamationMark";
constexpr const char* kClaimedKeyPrefix = "ClaimedRewardConfig";

// The index is 0-based, so the third reward uses "ClaimedRewardConfig2". Reordering the track
// would attach stored claims to other rewards.
std::string claimedKey(int index) {
    return kClaimedKeyPrefix + std::to_string(index);
}

}  // namespace

void RewardManager::awake() {
    Instance = this;
    exclamationMarkNotificationPrefKey = kMarkKey;
}

// The templates are set up from the rewards just taken, so the list has to be read first. The
// state needs the mark's key, which awake has already set.
void RewardManager::start() {
    takeRewardsFromList();
    loadState();
    setUpRewardTemplates();
}

void RewardManager::takeRewardsFromList() {
    rewards.clear();
    LevelDefinitionList* list = levelDefinitionList.get();
    if (!list) {
        engine::Log::error("RewardManager: no level list is set; the VIP track has no rewards");
        return;
    }
    list->initialize();
    for (const engine::Ref<LevelDefinition>& entry : list->getLevels()) {
        auto* reward = dynamic_cast<RewardDefinition*>(entry.get());
        if (!reward || !reward->levelPrefab) {
            engine::Log::error("RewardManager: reward " + std::to_string(rewards.size() + 1) +
                               " is not a RewardDefinition with a level template; the track "
                               "ends before it");
            // Ending the track here keeps each index equal to its list position, on which the
            // stored index and claimed keys depend. It also guarantees a template for every reward
            // kept.
            break;
        }
        rewards.emplace_back(reward);
    }
    if (rewards.empty()) {
        engine::Log::error("RewardManager: the VIP track has no rewards");
    }
}

void RewardManager::setUpRewardTemplates() {
    for (size_t i = 0; i < rewards.size(); ++i) {
        Level& level = *rewards[i]->levelPrefab;
        level.willInterceptRestart = GameFlow::replayOnRestart(*this, level);
        level.isSpecialLevel = true;
        level.specialLevelPackName = VipPackName;
        // Level numbers start at 1 while reward indexes start at 0, so reward 0 carries level
        // number 1.
        level.levelIndex = static_cast<int>(i) + 1;
    }
}

RewardDefinition* RewardManager::getReward(int index) const {
    if (index < 0 || index >= static_cast<int>(rewards.size())) {
        return nullptr;
    }
    return rewards[static_cast<size_t>(index)].get();
}

// The comparison is strict: a reward requiring level 5 is due from level number 6. Past the end of
// the track getReward gives null, so no reward is due.
RewardDefinition* RewardManager::getCurrentReward() const {
    RewardDefinition* reward = getReward(currentRewardIndex);
    const GameFlow* flow = GameFlow::of(world());
    return reward && flow && reward->requiredLevelIndex < flow->getLevelIndex() ? reward : nullptr;
}

void RewardManager::handleLevelAdvanced() {
    // A full reward gains nothing more from play until it is claimed or dismissed.
    if (getCurrentReward() && currentRewardPercentage < kFullPercentage) {
        addPercentage(rewardAdvanceStep, false);
    }
}

// From 95, a step of 10 gives 105, which is cut to 100 in normal play but kept after a boost.
void RewardManager::addPercentage(float delta, bool allowPercentageToGoBeyond100) {
    previousRewardPercentage = currentRewardPercentage;
    currentRewardPercentage += delta;
    if (currentRewardPercentage >= kFullPercentage) {
        addExclamationMark();
        if (!allowPercentageToGoBeyond100) {
            currentRewardPercentage = kFullPercentage;
        }
    }
    // Needed even after addExclamationMark, which saves before the value is cut and does not save
    // at all when the mark is already up.
    saveState();
}

void RewardManager::handleBoostPercentage(int percentageDelta) {
    if (!getCurrentReward()) {
        engine::Log::warning("RewardManager: no reward is due; the boost adds nothing");
        return;
    }
    addPercentage(static_cast<float>(percentageDelta), true);
}

RewardDefinition* RewardManager::handleClaimReward() {
    RewardDefinition* reward = getCurrentReward();
    if (!reward || currentRewardPercentage < kFullPercentage) {
        engine::Log::warning("RewardManager: no full reward to claim");
        return nullptr;
    }
    // The flag must be written before moveToNextReward, which raises the index that the key is
    // built from.
    GamePreferences::of(world()).setInt(claimedKey(currentRewardIndex), 1);
    moveToNextReward();
    exclamationMark = false;
    saveState();
    return reward;
}

// Serves rewards the track has already passed, so neither the index nor the percentage moves.
// Whether the reward was reached is not checked here, only that it exists.
void RewardManager::handleClaimReward(int index) {
    if (!getReward(index)) {
        engine::Log::warning("RewardManager: there is no reward " + std::to_string(index) +
                             " to claim");
        return;
    }
    GamePreferences::of(world()).setInt(claimedKey(index), 1);
    exclamationMark = false;
    saveState();
}

// No claimed flag is written, so a passed reward counts as available but unclaimed and can still
// be claimed by its index. The mark keeps its state.
void RewardManager::handleDismissReward() {
    if (currentRewardPercentage >= kFullPercentage) {
        moveToNextReward();
    }
    saveState();
}

void RewardManager::moveToNextReward() {
    // The remainder is the surplus: 130 leaves 30 for the next reward, and exactly 100 leaves 0.
    // Callers must first check that the reward is full, because the index rises regardless.
    currentRewardPercentage = std::fmod(currentRewardPercentage, kFullPercentage);
    ++currentRewardIndex;
}

bool RewardManager::isRewardClaimed(int index) const {
    return GamePreferences::of(world()).getInt(claimedKey(index), 0) != 0;
}

void RewardManager::addExclamationMark() {
    if (exclamationMark) {
        return;
    }
    exclamationMark = true;
    saveState();
}

void RewardManager::clearExclamationMark() {
    if (!exclamationMark) {
        return;
    }
    exclamationMark = false;
    saveState();
}

// With nothing stored, the track begins at reward 0 with 0 percent and no mark.
void RewardManager::loadState() {
    const engine::Preferences& store = GamePreferences::of(world());
    currentRewardIndex = store.getInt(kIndexKey, 0);
    previousRewardPercentage = store.getFloat(kPreviousKey, 0);
    currentRewardPercentage = store.getFloat(kCurrentKey, 0);
    exclamationMark = store.getInt(exclamationMarkNotificationPrefKey, 0) == 1;
    engine::Log::info(fmt::format("RewardManager.loadState() {}", previousRewardPercentage));
}

// The save also flushes a claimed flag set just before by either claim method.
void RewardManager::saveState() {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kIndexKey, currentRewardIndex);
    store.setFloat(kPreviousKey, previousRewardPercentage);
    store.setFloat(kCurrentKey, currentRewardPercentage);
    store.setInt(exclamationMarkNotificationPrefKey, exclamationMark ? 1 : 0);
    store.save();
    engine::Log::info(fmt::format("RewardManager.saveState() {}", previousRewardPercentage));
}

void RewardManager::describe(engine::TypeBuilder<RewardManager>& type) {
    type.field("rewardAdvanceStep", &RewardManager::rewardAdvanceStep)
        .field("levelDefinitionList", &RewardManager::levelDefinitionList);
}

}  // namespace posegame
