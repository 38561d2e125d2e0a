#pragma once
// The VIP reward track: each advanced main level adds a percentage to the current reward; a
// reward whose level number is passed is due. The single instance of the game scene (Instance
// is set when its object is created); state kept in the preferences store. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/rewards/RewardDefinition.h"

#include <vector>

namespace posegame {

class RewardManager : public engine::Behaviour {
public:
    static inline engine::Ref<RewardManager> Instance;

    /// Percent added per advanced main level.
    float rewardAdvanceStep = 10;
    std::vector<engine::Ref<RewardDefinition>> rewards;
    int currentRewardIndex = 0;
    float previousRewardPercentage = 0;
    /// Percent of the current reward (0..100; above 100 only after a boost).
    float currentRewardPercentage = 0;
    bool exclamationMark = false;

    /// Sets Instance and reads the saved state.
    void awake() override;

    /// The reward at currentRewardIndex when it exists and its required level number is below
    /// the game controller's; else nullptr.
    RewardDefinition* getCurrentReward(int levelIndex) const;
    /// A main level was advanced: with a current reward below 100 %, adds rewardAdvanceStep.
    void handleLevelAdvanced(int levelIndex);
    /// Adds `delta` percent; at 100 % the mark is raised and, unless allowed, the value stops
    /// at 100. Saves.
    void addPercentage(float delta, bool allowPercentageToGoBeyond100);
    void addExclamationMark();
    void saveState();

    static void describe(engine::TypeBuilder<RewardManager>& type);
};

}  // namespace posegame
