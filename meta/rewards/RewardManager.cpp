#include "meta/rewards/RewardManager.h"

#include "engine/core/World.h"
#include "shell/flags/GamePreferences.h"

namespace posegame {

namespace {

constexpr const char* kIndexKey = "PRCurrentRewardIndx";
constexpr const char* kPreviousKey = "PRPreviousRewardPrc";
constexpr const char* kCurrentKey = "PRCurrentRewardPrc";
constexpr const char* kMarkKey = "VIPExclamationMark";
constexpr float kFull = 100;

}  // namespace

void RewardManager::awake() {
    Instance = this;
    const engine::Preferences& store = GamePreferences::of(world());
    currentRewardIndex = store.getInt(kIndexKey, 0);
    previousRewardPercentage = store.getFloat(kPreviousKey, 0);
    currentRewardPercentage = store.getFloat(kCurrentKey, 0);
    exclamationMark = store.getInt(kMarkKey, 0) == 1;
}

RewardDefinition* RewardManager::getCurrentReward(int levelIndex) const {
    if (currentRewardIndex < 0 || currentRewardIndex >= static_cast<int>(rewards.size())) {
        return nullptr;
    }
    RewardDefinition* reward = rewards[static_cast<size_t>(currentRewardIndex)].get();
    return reward && reward->requiredLevelIndex < levelIndex ? reward : nullptr;
}

void RewardManager::handleLevelAdvanced(int levelIndex) {
    if (getCurrentReward(levelIndex) && currentRewardPercentage < kFull) {
        addPercentage(rewardAdvanceStep, false);
    }
}

void RewardManager::addPercentage(float delta, bool allowPercentageToGoBeyond100) {
    previousRewardPercentage = currentRewardPercentage;
    currentRewardPercentage += delta;
    if (currentRewardPercentage >= kFull) {
        addExclamationMark();
        if (!allowPercentageToGoBeyond100) {
            currentRewardPercentage = kFull;
        }
    }
    saveState();
}

void RewardManager::addExclamationMark() {
    if (exclamationMark) {
        return;
    }
    exclamationMark = true;
    saveState();
}

void RewardManager::saveState() {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kIndexKey, currentRewardIndex);
    store.setFloat(kPreviousKey, previousRewardPercentage);
    store.setFloat(kCurrentKey, currentRewardPercentage);
    store.setInt(kMarkKey, exclamationMark ? 1 : 0);
    store.save();
}

void RewardManager::describe(engine::TypeBuilder<RewardManager>& type) {
    type.field("rewardAdvanceStep", &RewardManager::rewardAdvanceStep)
        .field("rewards", &RewardManager::rewards);
}

}  // namespace posegame
