#pragma once
// The VIP reward track: a row of reward levels the player earns by playing main levels. Each
// advanced main level adds a percentage to the current reward; at 100 % it can be claimed (its
// level is then played) or passed over, which leaves it reached but unclaimed for the store.
// A reward is due only once the player's level number exceeds its required one. The single
// instance of the game scene (Instance is set when its object is created); when it starts it
// takes the rewards from its level list, loads its state from the preferences store (every
// change saves it) and makes each reward's template a special level of the pack "VIP" that
// restarts itself. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/rewards/RewardDefinition.h"

#include <string>
#include <vector>

namespace posegame {

class LevelDefinitionList;

class RewardManager : public engine::Behaviour {
public:
    static inline engine::Ref<RewardManager> Instance;
    /// The pack name reward levels carry.
    static constexpr const char* VipPackName = "VIP";
    static constexpr float kFullPercentage = 100;

    /// "VIPExclamationMark"; set when the manager is created.
    std::string exclamationMarkNotificationPrefKey;
    /// Percent added per advanced main level.
    float rewardAdvanceStep = 10;
    /// The track in order, taken from levelDefinitionList when the manager starts.
    std::vector<engine::Ref<RewardDefinition>> rewards;
    engine::Ref<LevelDefinitionList> levelDefinitionList;
    int currentRewardIndex = 0;
    float previousRewardPercentage = 0;
    /// Percent of the current reward (0..100; above 100 only after a boost).
    float currentRewardPercentage = 0;
    bool exclamationMark = false;

    /// Sets Instance and the mark's key.
    void awake() override;
    /// Takes the rewards from the list, loads the state and sets up the reward templates.
    void start() override;

    /// The reward at currentRewardIndex when it exists and its required level number is below
    /// the game controller's; else nullptr (also without a controller).
    RewardDefinition* getCurrentReward() const;
    /// Reward `index`, or nullptr outside the track.
    RewardDefinition* getReward(int index) const;
    /// A main level was advanced: with a current reward below 100 %, adds rewardAdvanceStep.
    void handleLevelAdvanced();
    /// Adds `delta` percent; at 100 % the mark is raised and, unless allowed, the value stops
    /// at 100. Saves.
    void addPercentage(float delta, bool allowPercentageToGoBeyond100);
    /// A rewarded boost of the current reward: may pass 100 %. Nothing without a current
    /// reward (there is nothing to boost).
    void handleBoostPercentage(int percentageDelta);
    /// Claims the current reward, which must be full: stores it claimed, moves on to the next
    /// one keeping what passed 100 %, clears the mark and saves. Gives the reward claimed, or
    /// nullptr (nothing changes) when no reward is due or it is not full yet.
    RewardDefinition* handleClaimReward();
    /// Stores reward `index` claimed (one reached earlier and passed over), clears the mark and
    /// saves; the current reward and percentage stay. Nothing outside the track.
    void handleClaimReward(int index);
    /// Passes over a full reward: on to the next one keeping what passed 100 %. Below 100 %
    /// nothing changes. Saves.
    void handleDismissReward();
    /// Reward `index` was reached (the track has moved past it).
    bool isRewardAvailable(int index) const { return index < currentRewardIndex; }
    /// Reward `index` was claimed ("ClaimedRewardConfig" + index is not 0).
    bool isRewardClaimed(int index) const;
    void addExclamationMark();
    void clearExclamationMark();

    void loadState();
    /// Writes the index, both percentages and the mark, and saves the preferences store.
    void saveState();

    static void describe(engine::TypeBuilder<RewardManager>& type);

private:
    void takeRewardsFromList();
    void setUpRewardTemplates();
    /// Moves on to the next reward, keeping what passed 100 %.
    void moveToNextReward();
};

}  // namespace posegame
