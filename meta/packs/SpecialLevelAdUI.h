#pragma once
// The special-pack offer screen, shown after a pack's teaser level (GameManager.
// showSpecialLevelPackAdUi, whose caller sets levelPackSelection before it starts). As it starts
// it shows the tab's title, reward scene, bubble message and claim text; its claim plays the
// tab's rewarded placement and opens the store on the same tab, which then claims the levels
// at once; no thanks goes on with the main levels. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/store/UIStore.h"
#include "shell/screens/UIManager.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class TextSpeechBubbleSprite;

class SpecialLevelAdUI : public UIManager {
public:
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> noThanksButton;
    /// The tab the offer is for; set by whoever opens the screen, before it starts.
    UIStore::LevelPackSelection levelPackSelection = UIStore::LevelPackSelection::VIP;
    // Reward-scene templates, one per offer.
    engine::Ref<engine::SceneObject> loveRewardScene;
    engine::Ref<engine::SceneObject> poleDancingRewardScene;
    engine::Ref<engine::SceneObject> coupleDancingRewardScene1;
    engine::Ref<engine::SceneObject> coupleDancingRewardScene2;
    engine::Ref<engine::SceneObject> crateChallengeRewardScene;
    engine::Ref<engine::SceneObject> squidChallengeRewardScene;
    engine::Ref<engine::Text> title;
    /// The texts of the claim buttons; each gets the tab's claim text.
    std::vector<engine::Ref<engine::Text>> claimButtonTextTitles;
    /// The reward-scene template chosen for the tab, or none.
    engine::Ref<engine::SceneObject> rewardScene;
    engine::Ref<TextSpeechBubbleSprite> textSpeechBubbleSprite;
    /// Shown on the pole-dancing and love-poses offers.
    engine::Ref<engine::SceneObject> sexuallSuggestiveContentWarning;

    /// The second couple-dancing reward scene shows from the level number after this.
    static constexpr int kFirstCoupleSceneUpToLevel = 40;

    /// The tab's rewarded placement (one request at a time); when it pays out,
    /// "ad_video_ready" is sent and HandleUnlock runs. Nothing for a tab without one. A
    /// placement that pays nothing leaves every button working.
    void handleClaimClick();
    /// The claim button takes no more clicks and the store opens on the same tab with its
    /// automatic claim set (without a store template: the next main level).
    void HandleUnlock();
    /// Claim and no thanks take no more clicks, the "game_fail" interstitial is requested and
    /// the next main level loads. Once.
    void handleNoThanksClick();

    /// The rewarded placement of `tab`'s offer ("" for a tab without one).
    static const char* placementOf(UIStore::LevelPackSelection tab);

    static void describe(engine::TypeBuilder<SpecialLevelAdUI>& type);

protected:
    /// The tab's texts, reward scene and content warning, the "ChestUnlock" sound, the play
    /// button hidden while a pack placement is not ready, the oppo interstitial, then the
    /// base's fade-in.
    engine::Routine startScreen() override;

private:
    /// What the screen shows for its tab.
    struct Offer {
        std::string title;
        engine::SceneObject* rewardScene = nullptr;
        std::string message;
        std::string claimText;
        bool contentWarning = false;
        /// The squid challenge is started with the play button instead of the claim button.
        bool playInsteadOfClaim = false;
        bool latinMusic = false;
    };
    Offer offerFor(UIStore::LevelPackSelection tab) const;
    void showOffer(const Offer& offer);

    /// The claim's placement was requested and has not answered yet.
    bool claimPending_ = false;
};

}  // namespace posegame
