/*
 * Presents one pack's offer and leads the player to the store or back to the main levels.
 * startScreen turns levelPackSelection into an Offer and lays it out before the base screen
 * starts. A claim plays the tab's ad, and its reward callback calls HandleUnlock, which opens the
 * store on the same tab and lets it do the claiming. inputEnabled and claimPending_ are shared by
 * the click handlers, so a screen is left once and one ad runs at a time.
 */
#include "meta/packs/SpecialLevelAdUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/TextSpeechBubbleSprite.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

using Tab = UIStore::LevelPackSelection;

constexpr const char* kMoreToExplore = "更多姿势等你探索!";
constexpr const char* kUnlockThreeDances = "解锁后续\n3个舞蹈!";
// Shared by startScreen and handleNoThanksClick, so both address the same plaque.
constexpr const char* kFailPlaque = "game_fail";

void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* found = button.get()) {
        found->setInteractable(interactable);
    }
}

/// Every pack placement the play button may lead to is ready.
bool arePackPlacementsReady() {
    // These names repeat the ones in placementOf and must change together with them. One placement
    // that is not ready makes the whole check fail, whichever tab is offered.
    return ZORAManager::areAllAdsReady({"skin_mfzs", "mission_mfzs", "buff_mfzs", "box_mfzs"});
}

}  // namespace

const char* SpecialLevelAdUI::placementOf(Tab tab) {
    switch (tab) {
        case Tab::PoleDancing:
            return "skin_mfzs";
        case Tab::LovePoses:
            return "mission_mfzs";
        case Tab::Challenges:
            return "buff_mfzs";
        case Tab::CoupleDancing:
            return "box_mfzs";
        case Tab::VIP:
            break;
    }
    return "";
}

// Offers are filled by position, so one that needs a later switch spells out the false ones before
// it. Adding or moving a field means checking each return here.
SpecialLevelAdUI::Offer SpecialLevelAdUI::offerFor(Tab tab) const {
    switch (tab) {
        case Tab::PoleDancing:
            return {"热辣舞蹈!!", poleDancingRewardScene.get(), kMoreToExplore, kUnlockThreeDances,
                    true};
        case Tab::LovePoses:
            return {"恋爱日常!!", loveRewardScene.get(), kMoreToExplore, "解锁后续\n3个姿势!",
                    true};
        case Tab::Challenges: {
            const ChallengesLevelPackManager* challenges =
                ChallengesLevelPackManager::Instance.get();
            // The crate offer is also the fallback when the scene has no challenges manager.
            if (challenges && challenges->challenge == ChallengesPanel::ChallengeType::Squid) {
                return {"国王游戏挑战!",
                        squidChallengeRewardScene.get(),
                        "红灯停，绿灯行",
                        "开始游戏",
                        false,
                        true};
            }
            return {"短视频挑战!", crateChallengeRewardScene.get(), "牛奶箱挑战赛", "解锁!"};
        }
        case Tab::CoupleDancing: {
            const GameFlow* flow = game.get();
            // The limit itself still counts as early, and so does a missing game controller.
            bool early = !flow || flow->getLevelIndex() <= kFirstCoupleSceneUpToLevel;
            return {"双人舞!!",
                    early ? coupleDancingRewardScene1.get() : coupleDancingRewardScene2.get(),
                    kMoreToExplore,
                    kUnlockThreeDances,
                    false,
                    false,
                    true};
        }
        case Tab::VIP:
            break;
    }
    return {"", nullptr, kMoreToExplore, "领取"};
}

void SpecialLevelAdUI::showOffer(const Offer& offer) {
    if (!offer.title.empty()) {
        if (engine::Text* text = title.get()) {
            text->setText(offer.title);
        }
    }
    if (offer.playInsteadOfClaim) {
        // The two buttons trade places; startScreen may hide the play button again afterwards.
        TransformUtils::setShown(claimButton.get(), false);
        TransformUtils::setShown(playButton.get(), true);
    }
    if (offer.latinMusic) {
        if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->play("LatinMusic");
        }
    }
    // Keeps the template, not the copy made below, and is overwritten even when the offer has no
    // scene.
    rewardScene = offer.rewardScene;
    if (engine::SceneObject* warning = sexuallSuggestiveContentWarning.get()) {
        // Set both ways, so a warning left active in the screen's template is turned off for
        // offers without one.
        warning->setActive(offer.contentWarning);
    }
    for (const engine::Ref<engine::Text>& text : claimButtonTextTitles) {
        if (engine::Text* found = text.get()) {
            found->setText(offer.claimText);
        }
    }
    if (TextSpeechBubbleSprite* bubble = textSpeechBubbleSprite.get()) {
        bubble->setMessage(offer.message);
    }
    if (engine::SceneObject* scene = rewardScene.get()) {
        // The copy is placed under this screen's transform, at its origin and unrotated.
        world().service<engine::AssetLibrary>().instantiate(*scene, engine::Vec3(0),
                                                            engine::math::kIdentity, &transform());
    }
}

engine::Routine SpecialLevelAdUI::startScreen() {
    // The selection is read here, so whoever shows the screen has to set it before this routine
    // runs.
    showOffer(offerFor(levelPackSelection));
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("ChestUnlock");
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    // Checked after showOffer, which may have just shown the button; the other way round the offer
    // would bring it back.
    if (!arePackPlacementsReady()) {
        TransformUtils::setShown(playButton.get(), false);
    }
    if (isOppoChannel(publisher)) {
        showPlaque(publisher, kFailPlaque, true);
    }
    co_await UIManager::startScreen();
}

void SpecialLevelAdUI::handleClaimClick() {
    // An owned copy, because the reward callback reports this placement after the click has
    // returned.
    std::string placement = placementOf(levelPackSelection);
    ZORAManager* publisher = ZORAManager::instance.get();
    if (placement.empty() || !publisher || !inputEnabled || isHiding() || claimPending_) {
        return;
    }
    // Set before the call, so that a callback run from inside OnShowAd clears it last and the flag
    // cannot stay stuck.
    claimPending_ = true;
    engine::Ref<SpecialLevelAdUI> self(this);
    publisher->OnShowAd(
        placement,
        [self, placement] {
            SpecialLevelAdUI* screen = self.get();
            if (!screen) {
                return;
            }
            // Cleared before the checks below, so an early return does not block later claims.
            screen->claimPending_ = false;
            // The state is tested again because the player may have declined while the ad was
            // pending; then neither the report nor the unlock happens.
            if (!screen->inputEnabled || screen->isHiding()) {
                return;
            }
            ZORAManager::reportAdReward(placement);
            screen->HandleUnlock();
        },
        [self] {
            if (SpecialLevelAdUI* screen = self.get()) {
                // Without a reward only the flag is reset, so the player can tap claim again.
                screen->claimPending_ = false;
            }
        });
}

void SpecialLevelAdUI::HandleUnlock() {
    GameFlow* flow = gameFlow();
    // Repeats the guard because this method is also registered by name in describe and can be
    // reached without handleClaimClick.
    if (!flow || !inputEnabled || isHiding()) {
        return;
    }
    // From here on a second claim or a decline is refused by the same guard.
    inputEnabled = false;
    setInteractable(claimButton, false);
    if (auto* store = dynamic_cast<UIStore*>(flow->showStoreUi())) {
        store->levelPackSelection = levelPackSelection;
        // No pack index changes here; the store is told to press its own claim button on the
        // chosen tab.
        store->autoClickClaimButtonOnStart = true;
    } else {
        // Without a store the player would stay on this screen with nothing to tap.
        flow->transitionToNextLevel(true, true, nullptr);
    }
}

void SpecialLevelAdUI::handleNoThanksClick() {
    GameFlow* flow = gameFlow();
    if (!flow || !inputEnabled || isHiding()) {
        return;
    }
    inputEnabled = false;
    // Both buttons go dead along with inputEnabled, so nothing else can start while the transition
    // runs.
    setInteractable(claimButton, false);
    setInteractable(noThanksButton, false);
    // Taken down without asking for the channel, unlike in startScreen.
    showPlaque(ZORAManager::instance.get(), kFailPlaque, false);
    flow->transitionToNextLevel(true, true, nullptr);
}

void SpecialLevelAdUI::describe(engine::TypeBuilder<SpecialLevelAdUI>& type) {
    using S = SpecialLevelAdUI;
    // rewardScene is not listed because showOffer fills it from the chosen offer.
    type.field("claimButton", &S::claimButton)
        .field("playButton", &S::playButton)
        .field("noThanksButton", &S::noThanksButton)
        .field("levelPackSelection", &S::levelPackSelection)
        .field("loveRewardScene", &S::loveRewardScene)
        .field("poleDancingRewardScene", &S::poleDancingRewardScene)
        .field("coupleDancingRewardScene1", &S::coupleDancingRewardScene1)
        .field("coupleDancingRewardScene2", &S::coupleDancingRewardScene2)
        .field("crateChallengeRewardScene", &S::crateChallengeRewardScene)
        .field("squidChallengeRewardScene", &S::squidChallengeRewardScene)
        .field("title", &S::title)
        .field("claimButtonTextTitles", &S::claimButtonTextTitles)
        .field("textSpeechBubbleSprite", &S::textSpeechBubbleSprite)
        .field("sexuallSuggestiveContentWarning", &S::sexuallSuggestiveContentWarning);
    type.method("handleClaimClick", &S::handleClaimClick)
        .method("HandleUnlock", &S::HandleUnlock)
        .method("handleNoThanksClick", &S::handleNoThanksClick);
}

}  // namespace posegame
