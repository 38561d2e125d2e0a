#pragma once
// A store tab showing one special pack: a button per pack level (played when reached and
// claimed, claimed with a rewarded placement when reached but not claimed), a claim button
// for the next three levels and a play button for the latest level. Its set-up reads the
// pack's state when the panel is created; selecting the tab clears the pack's mark, shows the
// tab's reward scene and title, and performs the claim at once when the store was opened
// from the offer screen. Subclasses name the pack. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/UIStorePanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace posegame {

class SpecialLevelPackManager;
class UIStoreButton;

class SpecialLevelPackStorePanel : public UIStorePanel {
public:
    /// One button per pack level, in order; buttons past the pack's end are hidden.
    std::vector<engine::Ref<UIStoreButton>> buttons;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> claimButton;
    /// The last reached and claimed level, and the last reached but unclaimed one; -1: none.
    int latestClaimedAvailableRewardIndex = -1;
    int latestUnclaimedAvailableRewardIndex = -1;
    /// The reward scene the store shows while the tab is selected.
    engine::Ref<engine::SceneObject> rewardScenePrefab;
    /// The pack shown; subclasses set their pack's instance when the panel is created.
    engine::Ref<SpecialLevelPackManager> manager;
    /// The store's title while the tab is selected.
    std::string title;
    /// The pack is a dancing pack (set in the scene; not read by the panel).
    bool isDancing = false;

    /// Finds the store, then sets up the buttons from the pack's state.
    void awake() override;
    /// Selected: clears the pack's mark, shows the reward scene and title, and claims without
    /// an ad when the store's autoClickClaimButtonOnStart is set (clearing it).
    void setStorePanelActive(bool active) override;

    /// The claim button: the pack's rewarded placement (one request at a time), and the claim
    /// when it pays out.
    void handleClaimClick();
    /// The play button: the latest level.
    void handlePlayClick();
    /// Claims three more levels and loads the latest level; the claim and play buttons take
    /// no clicks meanwhile.
    void claim();
    /// The pack's currentLevelIndex, at most the last button's and the last level's index.
    int latestLevelIndex() const;
    /// Loads the latest level through the store.
    void playLatestLevel();
    /// The pack's rewarded placement: "mission_mfzs" for love poses, "skin_mfzs" for pole
    /// dancing, "box_mfzs" for any other pack.
    std::string rewardPlacement() const;

    static void describe(engine::TypeBuilder<SpecialLevelPackStorePanel>& type);

protected:
    /// Each button's state and click, then which of claim and play shows.
    virtual void setUpButtons();

private:
    void setUpButton(UIStoreButton& button, int index);
    void showClaimOrPlay();
    void setClaimAndPlayInteractable(bool interactable);

    /// The claim's placement was requested and has not answered yet.
    bool claimPending_ = false;
};

}  // namespace posegame
