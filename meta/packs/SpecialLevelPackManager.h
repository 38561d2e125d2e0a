#pragma once
// Base of a special level pack (pole dancing, couple dancing, love poses, the love story): a
// short series of extra levels outside the main list, one scene component per pack, each
// subclass a single instance. The pack keeps how far the player has got (currentLevelIndex)
// and how many levels are claimed (claimedLevelIndex); a level can be played once it is both
// reached and claimed. Both numbers only grow. When created, the manager marks its levels'
// templates as its own and gives them a completion interceptor (on to the next level when
// it is playable, else the store on the pack's tab) and a restart interceptor (the same
// level again); when it starts it loads its state from the preferences store, which every
// change saves. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/packs/SpecialLevelDefinition.h"
#include "meta/store/UIStore.h"

#include <string>
#include <vector>

namespace posegame {

class Level;
class LevelDefinitionList;

class SpecialLevelPackManager : public engine::Behaviour {
public:
    /// The pack's name (set in the scene): prefix of its mark and store keys, and the pack
    /// name its levels carry.
    std::string name;
    std::string currentLevelIndexPrefKey;
    std::string claimedLevelIndexPrefKey;
    /// name + "EverShowedExclamationMark", name + "ExclamationMark", name +
    /// "AllowShowingInStore"; built when the manager is created.
    std::string everShowedExclamationMarkNotificationPrefKey;
    std::string exclamationMarkNotificationPrefKey;
    std::string allowShowingInStorePrefKey;
    /// The pack's levels in order, taken from levelDefinitionList when created.
    std::vector<engine::Ref<SpecialLevelDefinition>> definitions;
    engine::Ref<LevelDefinitionList> levelDefinitionList;
    /// The store tab that shows this pack.
    UIStore::LevelPackSelection storeSelection = UIStore::LevelPackSelection::VIP;
    /// The Western ad manager's placement for the pack (set in the scene; the pack's own
    /// logic does not read it).
    std::string rewardAdPlacement;
    /// Passed as showAd when the pack moves on to its next level.
    bool showAdWhenAdvancingLevel = true;
    /// Highest level index reached; the scene's value is the default.
    int currentLevelIndex = 0;
    /// Levels 0 to claimedLevelIndex - 1 are claimed; the scene's value is the default.
    int claimedLevelIndex = 0;
    bool exclamationMark = false;
    bool everShowedExclamationMark = false;
    bool allowShowingInStore = false;
    /// Claim the whole rest when at most two levels would remain unclaimed.
    bool unlockRemainingIfLessThan3Left = false;

    /// The set-up: builds the keys, takes the list's levels and marks their templates.
    void awake() override;
    /// Loads the state.
    void start() override;

    /// Number of the pack's levels.
    int levelCount() const { return static_cast<int>(definitions.size()); }
    /// The template of level `index` (0-based), or nullptr.
    Level* levelTemplate(int index) const;

    bool isRewardAvailable(int index) const;
    bool isRewardClaimed(int index) const;
    bool doesRewardExist(int rewardIndex) const;
    int getCurrentRewardIndex() const { return currentLevelIndex; }
    int getClaimedLevelIndex() const { return claimedLevelIndex; }
    /// Raises currentLevelIndex to `index` and saves; a lower value is ignored.
    void setCurrentRewardIndex(int index);
    /// Raises claimedLevelIndex to `index`, clears the mark and saves; a lower or equal value
    /// is ignored.
    void setClaimedRewardIndex(int index);
    /// Claims three more levels (all that remain when the flag is set and at most two would
    /// be left).
    virtual void handleClaimReward();
    void addExclamationMark();
    void clearExclamationMark();
    void markAllowShowingInStore();

    void loadState();
    /// Writes the five values and saves the preferences store.
    void saveState();

    static void describe(engine::TypeBuilder<SpecialLevelPackManager>& type);

protected:
    /// Completing pack level `index`: reach the next, play it when claimed, else the store.
    void handleLevelCompleted(int index);
    /// Restarting pack level `index`: the same level again.
    void handleLevelRestarted(int index);
};

}  // namespace posegame
