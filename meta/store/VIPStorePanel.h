#pragma once
// The store's VIP tab: one button per reward of the VIP track. A reached and claimed reward
// shows its scene and can be played again; a reached reward passed over on the VIP screen can
// be claimed here for the rewarded placement "gift_mfzs" (its level is then played). While
// nothing waits to be claimed and a reward is due below 100 %, the tab offers the boost of
// 20 % for "fast_mfzs" (which opens the VIP screen) and shows the due reward's silhouette
// filled so far. The tab acts once (claim, boost or play). Set up when created. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/UIStoreButton.h"
#include "meta/store/UIStorePanel.h"

#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace posegame {

class RewardManager;

class VIPStorePanel : public UIStorePanel {
public:
    /// The store's title while no reached reward is shown.
    static constexpr const char* kUnreachedTitle = "特殊人物";
    /// Seconds of the boost button's progress fill.
    static constexpr float kBoostFillDuration = 1;
    /// Once more rewards than this are claimed the boost is no longer offered.
    static constexpr int kLastClaimedIndexWithBoost = 3;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> boostButton;
    /// Filled image on the boost button: the due reward's percentage.
    engine::Ref<engine::Image> boostButtonProgress;
    /// One button per reward, in the track's order.
    std::vector<engine::Ref<UIStoreButton>> buttons;
    int selectedButtonIndex = -1;
    int latestClaimedRewardIndex = -1;
    int latestUnclaimedRewardIndex = -1;

    /// The base set-up, then the buttons by what the track has reached and claimed.
    void awake() override;
    /// Selecting the tab shows the selected reward.
    void setStorePanelActive(bool active) override;

    /// Shows reward `index` (its scene and title, play when claimed, claim when not) and
    /// selects it; an index outside the track or a reward not reached shows the track's title
    /// without a scene.
    void handleClaimedButtonClick(int index);
    /// Makes reward `index` the one to claim, then claims it.
    void handleUnclaimedButtonClick(int index);
    /// The rewarded "gift_mfzs"; its reward claims the latest unclaimed reward and plays it.
    void handleClaimClick();
    /// The rewarded "fast_mfzs"; its reward adds 20 % to the due reward and opens the VIP
    /// screen without a second boost. Nothing while no reward is due.
    void handleBoostClick();
    /// Plays the selected reward when it is claimed.
    void handlePlayClick();

    static void describe(engine::TypeBuilder<VIPStorePanel>& type);

private:
    void setUpButton(RewardManager& track, int index);
    void showActions(RewardManager& track);
    void disableActions();
    void playReward(int index);
    void onClaimRewarded();
    void onBoostRewarded();

    bool acted_ = false;
};

}  // namespace posegame
