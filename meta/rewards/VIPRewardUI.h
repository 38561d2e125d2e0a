#pragma once
// The VIP reward screen: replaces the level after a main level while the VIP track has a
// reward due. It counts the reward's percentage up from where it stood and fills its picture;
// at 100 % the picture pulses, gives way to the reward's scene, and the screen offers the
// reward for a rewarded placement ("gift_mfzs"), whose claim plays the reward level. Below
// 100 % it offers a boost of 20 % for another placement ("fast_mfzs"), which opens the screen
// again without a second boost offer; a boosted screen still below 100 % moves on by itself.
// Its no-thanks button goes on with the main levels. Each screen moves on once; taps on claim
// and boost in the first 0.75 s are ignored. Shows the publisher's message slot while
// enabled. Created by GameManager (showRewardUi) from its template. Main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/screens/UIManager.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace posegame {

class RewardDefinition;
class RewardManager;

class VIPRewardUI : public UIManager {
public:
    static constexpr const char* kClaimPlacement = "gift_mfzs";
    static constexpr const char* kBoostPlacement = "fast_mfzs";
    static constexpr const char* kInterstitial = "game_fail";
    static constexpr int kBoostPercentage = 20;
    /// Seconds of the count-up and of the picture's fill.
    static constexpr float kCountDuration = 2;
    static constexpr float kFillDuration = 1.5f;
    /// Each half of the pulse at 100 %, and the fades that give way to the reward's scene.
    static constexpr float kPulseHalf = 0.25f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kSceneFade = 0.5f;
    /// Seconds before the no-thanks button shows (or a boosted screen moves on), below and
    /// at 100 %.
    static constexpr float kNoThanksDelay = 2;
    static constexpr float kNoThanksDelayWhenFull = 3;
    /// Seconds after the start during which claim and boost ignore taps.
    static constexpr float kTapGuard = 0.75f;

    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> rewardImageOutline;
    /// The picture behind the reward's scene; shown once the scene is.
    engine::Ref<engine::Image> vipSceneImage;
    engine::Ref<engine::Text> unlockedText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> boostPercentageButton;
    engine::Ref<engine::Button> noThanksButton;
    /// The screen has moved on (claimed, boosted or passed over); it does so once.
    bool advanced = false;
    /// Set on a screen opened by a boost: no second boost, and below 100 % it moves on by
    /// itself.
    bool avoidShowingPercentageBoost = false;
    float startTimestamp = 0;
    /// Passed on as showAd when the screen goes on with the main levels; set by GameManager.
    bool showAdOnStart = true;
    /// The reward index whose claim placement paid out, -1 before.
    int triggeredRVForRewardIndex = -1;

    void onEnable() override;
    void onDisable() override;

    /// The claim button: the rewarded "gift_mfzs"; its reward claims the reward and plays its
    /// level.
    void handleClaimClick();
    /// The boost button: the rewarded "fast_mfzs"; its reward adds 20 % and opens the screen
    /// again without the boost.
    void handleBoostClick();
    /// The no-thanks button: the interstitial "game_fail", then the reward is passed over (at
    /// 100 %) and the next main level loads.
    void handleNoThanksClick();

    static void describe(engine::TypeBuilder<VIPRewardUI>& type);

protected:
    engine::Routine startScreen() override;

private:
    void showCount(float value, float to);
    void showButtons(float to);
    /// Fills the picture towards `to`; at 100 % it pulses and gives way to the reward's scene.
    engine::Routine fillPicture(float from, float to);
    void revealRewardScene();
    engine::Routine offerNoThanksAfterDelay(float to);
    /// Passes the reward over (at 100 %) and goes on with the main levels, once.
    void moveOn();
    /// Within the first 0.75 s after the start, or the screen has moved on or is hiding.
    bool ignoresTaps() const;
    void onClaimRewarded();
    void onBoostRewarded();

    engine::Ref<RewardDefinition> reward_;
    float countValue_ = 0;
};

}  // namespace posegame
