#pragma once
// The level-complete screen of the game (GameManager.gameCompleteUiPrefab): it advances and
// stores the level number as it opens (and takes that back on replay), decides whether the
// level pays coins, shows the progress towards the next unlockable item or the item just
// unlocked, offers the coin multiplier, and asks the publisher adapter for the placements
// around it; on the way to level 11 its continue button opens the love story instead while
// the balance reaches no story level beyond the first; on a challenge level it offers the exit
// instead of the replay. A level of the love story counts towards the items of the story's own
// list. Created by GameManager; main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIComplete.h"

#include <vector>

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace posegame {

class CurrencyMultiplier;
class CurrencyPanel;
class GameFlow;
class Level;
class ProgressionPanel;
class UnlockableItemModel;

class BlendShapeCompleteUI : public UIComplete {
public:
    /// The placements the screen asks for.
    static constexpr const char* kWinPlacement = "level_win";
    static constexpr const char* kStoryPlacement = "level_win_mfzs";
    /// The multiplier is offered only above this level number (the number after the advance).
    static constexpr int kMultiplierFromLevel = 4;
    /// The level number (after the advance) whose continue opens the love story first.
    static constexpr int kStoryDetourLevel = 11;

    /// The multiplier bar, inactive until shown.
    engine::Ref<CurrencyMultiplier> currencyMultiplier;
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> storyButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> replayButton;
    /// The exit button's panel of challenge levels.
    engine::Ref<engine::SceneObject> exitButtonPanel;
    /// Shown when an item with a reward scene unlocks.
    engine::Ref<engine::SceneObject> unlockedItemPanel;
    bool allowShowCrossPromo = true;
    /// The row of circles counting the levels towards the next item.
    engine::Ref<ProgressionPanel> progressionPanel;
    /// The item being progressed towards, or none.
    engine::Ref<UnlockableItemModel> unlockable;
    engine::Ref<CurrencyPanel> currencyPanel;
    /// This screen advanced the level number.
    bool levelIndexIncremented = false;
    engine::Ref<engine::Transform> safeArea;

    /// The message slot, the win statistics and the banner.
    void onEnable() override;
    void onDisable() override;

    /// Continue: the "level_win" interstitial, then on to the next level without a further
    /// advance of the level number. Once. On the way to level 11 from a main level, while the
    /// love story's balance walk reaches no level above 0 and "level_win_mfzs" is ready, the
    /// story's latest level opens instead (its mark cleared, no interstitial).
    void handleAdvanceLevelClick() override;
    /// Replay: the interstitial ("extra_win", or the ad panel and "restart_game" on oppo), the
    /// advance taken back, then the level again. Once.
    void handleRestartGameAfterSuccessClick() override;
    /// Claim of an unlocked item: "game_win" for level 0, then on without the reward screen.
    void handleClaimUnlockableLevelClick();
    /// Exit of a challenge: the won challenge level counts, then the current level number
    /// loads. Once.
    void handleExitClick();
    /// Also sets allowShowCrossPromo false and hides the cross-promotion panel.
    void hideAndDestroy() override;

    /// The item of `items` that `levelIndex` counts towards or unlocks, or nullptr.
    static UnlockableItemModel* findUnlockable(
        const std::vector<engine::Ref<UnlockableItemModel>>& items, int levelIndex);

    static void describe(engine::TypeBuilder<BlendShapeCompleteUI>& type);

protected:
    /// The screen's own set-up (statistics, level advance, buttons, item progress,
    /// customisation, multiplier gate), then the base start with its coin grant.
    engine::Routine startScreen() override;

private:
    void advanceLevelIndex(GameFlow& flow, const Level* level, bool loveStory);
    void resetPanels();
    /// False when the multiplier must stay hidden because an item unlocks now.
    bool showItemProgress(GameFlow& flow, const Level* level);
    /// One circle per step towards `item`, the ones reached green (this level's animated),
    /// then the chest.
    void showCircles(ProgressionPanel& panel, const UnlockableItemModel& item, int level);
    bool showUnlock(UnlockableItemModel& item);
    void applyLevelCustomization(const Level* level);
    void offerMultiplier(GameFlow& flow, const Level* level, bool progressShown);
    void undoAdvanceAndReplay();
    /// The detour of continue into the love story; false when it does not apply.
    bool openStoryInstead(GameFlow& flow);
    void hideCrossPromo();

    bool replayed_ = false;
};

}  // namespace posegame
