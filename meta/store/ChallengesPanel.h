#pragma once
// The store's challenges tab: a button per challenge (crate, squid), the challenge in focus
// with its title and reward scene, and claim and play buttons. The crate challenge is claimed
// by the rewarded placement "buff_mfzs" (or at once when the store opens with its automatic
// claim, the placement having been watched on the offer screen); the squid challenge unlocks
// when first played. The squid button shows only once the squid challenge was advertised or
// played. The focus is the challenges manager's. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStorePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class ChallengesLevelPackManager;
class UIStoreButton;

class ChallengesPanel : public UIStorePanel {
public:
    enum class ChallengeType { Crate = 0, Squid = 1 };

    static constexpr const char* kClaimPlacement = "buff_mfzs";

    engine::Ref<UIStoreButton> crateChallengeButton;
    engine::Ref<UIStoreButton> squidChallengeButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> playButton;
    /// Shown on a huawei channel while the claim's placement is not ready.
    engine::Ref<engine::SceneObject> LockTip;
    engine::Ref<engine::SceneObject> crateRewardScenePrefab;
    engine::Ref<engine::SceneObject> squidRewardScenePrefab;
    engine::Ref<engine::Text> claimButtonText;

    /// Wires the buttons, hides the squid button unless that challenge was advertised or
    /// played, puts the crate challenge in focus, enlarges the crate button and wiggles the
    /// claim button.
    void start() override;
    /// Selected: refreshes, then performs the store's automatic claim when it is set (clearing
    /// it).
    void setStorePanelActive(bool active) override;

    /// Claim and play hidden, the store's reward scene cleared and both challenge buttons
    /// unselected; with the crate in focus its title, button, reward scene and claim or play.
    /// The claim stays hidden while its placement is not ready (with the lock tip on huawei).
    void refresh();
    /// Focus elsewhere: the crate comes into focus; else play when unlocked, else claim.
    void handleCrateChallengeButtonClick();
    /// Squid in focus: play; else the squid comes into focus.
    void handleSquidChallengeButtonClick();
    /// Squid in focus: it unlocks and its next level loads; crate in focus: its level loads.
    void handlePlayButtonClick();
    /// The rewarded placement; its reward sends the statistics event and claims.
    void handleClaimButtonClick();
    /// Crate in focus: unlocks it, plays, and the claim and play buttons stop taking clicks;
    /// squid in focus: plays.
    void claim();

    static void describe(engine::TypeBuilder<ChallengesPanel>& type);

private:
    ChallengesLevelPackManager* manager() const;
    void focus(ChallengeType type);
    void showCrateInFocus(ChallengesLevelPackManager& challenges);
};

}  // namespace posegame
