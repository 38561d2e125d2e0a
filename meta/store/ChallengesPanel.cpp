/*
 * Lets the player choose between the crate and the squid challenge in the store, unlock the crate
 * one through an ad and start a level of either. The choice lives in ChallengesLevelPackManager as
 * the type in focus; clicks change it through focus, and refresh redraws the panel from it. Levels
 * start in handlePlayButtonClick, which hands the store a level of the focused type. claim ends
 * there too, and is reached from a paid-out ad or from the store's auto-click flag.
 */
#include "meta/store/ChallengesPanel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStoreButton.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr float kCrateButtonScale = 1.5f;
// The checkmark needs more than this many completed levels: 5 do not show it, 6 do.
constexpr int kCrateLevelsBeforeCheckmark = 5;

// Accepts a null button, so callers can pass on whatever the template lacks. The listener keeps a
// Ref to the panel, and a click after the panel is gone does nothing.
void wire(engine::Button* button, engine::Ref<ChallengesPanel> panel,
          void (ChallengesPanel::*handler)()) {
    if (!button) {
        return;
    }
    button->onClick().addListener([panel, handler] {
        if (ChallengesPanel* self = panel.get()) {
            (self->*handler)();
        }
    });
}

}  // namespace

ChallengesLevelPackManager* ChallengesPanel::manager() const {
    return ChallengesLevelPackManager::Instance.get();
}

void ChallengesPanel::start() {
    engine::Ref<ChallengesPanel> self(this);
    wire(playButton.get(), self, &ChallengesPanel::handlePlayButtonClick);
    wire(claimButton.get(), self, &ChallengesPanel::handleClaimButtonClick);
    UIStoreButton* crate = crateChallengeButton.get();
    UIStoreButton* squid = squidChallengeButton.get();
    wire(crate ? crate->button.get() : nullptr, self,
         &ChallengesPanel::handleCrateChallengeButtonClick);
    wire(squid ? squid->button.get() : nullptr, self,
         &ChallengesPanel::handleSquidChallengeButtonClick);
    ChallengesLevelPackManager* challenges = manager();
    // Nothing else leads to the squid challenge: its button shows once a main level
    // advertised it (or it was played).
    bool squidReached = challenges && (challenges->wasSquidChallengeAdvertised ||
                                       challenges->squidChallengeUnlocked);
    TransformUtils::setShown(squid, squidReached);
    if (challenges) {
        // Puts the crate challenge in focus whatever was chosen before; the squid one has to be
        // picked by a click.
        challenges->setChallengeTypeInFocus(ChallengeType::Crate);
    }
    if (crate) {
        crate->transform().setLocalScale(engine::Vec3(kCrateButtonScale));
    }
    if (engine::Button* button = claimButton.get()) {
        wiggleButton(*button);
    }
}

void ChallengesPanel::setStorePanelActive(bool active) {
    if (!active) {
        return;
    }
    refresh();
    UIStore* store = uiStore.get();
    if (store && store->autoClickClaimButtonOnStart) {
        // Cleared before the claim so that the request works once; otherwise each later showing of
        // the panel would claim again. This path asks for no ad.
        store->autoClickClaimButtonOnStart = false;
        claim();
    }
}

// Resets everything first and then shows what the focused type needs, because showCrateInFocus
// only turns things on. With the squid in focus both the play and the claim button stay hidden,
// and a second click on the squid button starts its level.
void ChallengesPanel::refresh() {
    TransformUtils::setShown(claimButton.get(), false);
    TransformUtils::setShown(playButton.get(), false);
    if (UIStore* store = uiStore.get()) {
        // Drops the reward scene of the type that was in focus before.
        store->setRewardScenePrefab(nullptr);
    }
    for (UIStoreButton* button : {crateChallengeButton.get(), squidChallengeButton.get()}) {
        if (button) {
            button->setButtonState(UIStoreButton::StoreButtonState::AvailableAndUnselected);
        }
    }
    ChallengesLevelPackManager* challenges = manager();
    if (!challenges) {
        engine::Log::error("ChallengesPanel: there is no challenges manager");
        return;
    }
    if (challenges->challengeTypeInFocus() == ChallengeType::Crate) {
        showCrateInFocus(*challenges);
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    // Has to come after the focus step, as it overrides it: a claim button just shown is hidden
    // again when no ad is ready. The play button of an unlocked crate challenge is not affected.
    if (!ZORAManager::isAdReady(kClaimPlacement)) {
        if (engine::SceneObject* tip = LockTip.get()) {
            // Without a publisher the tip is turned off, like on any channel other than this one.
            tip->setActive(publisher && publisher->GetChannel("huawei"));
        }
        TransformUtils::setShown(claimButton.get(), false);
    }
}

void ChallengesPanel::showCrateInFocus(ChallengesLevelPackManager& challenges) {
    UIStore* store = uiStore.get();
    if (store) {
        store->setTitle("牛奶箱挑战");
    }
    if (UIStoreButton* crate = crateChallengeButton.get()) {
        crate->setButtonState(UIStoreButton::StoreButtonState::AvailableAndSelected);
        crate->setShowVideoAdIcon(false);
        if (challenges.crateChallengeUnlocked &&
            challenges.numberOfCompletedCrateLevels > kCrateLevelsBeforeCheckmark) {
            crate->setShowCheckmarkIcon(true);
        }
    }
    // Shows one of the two buttons: play once the challenge is unlocked, claim until then. refresh
    // has hidden both beforehand.
    TransformUtils::setShown(
        challenges.crateChallengeUnlocked ? playButton.get() : claimButton.get(), true);
    if (store) {
        store->setRewardScenePrefab(crateRewardScenePrefab.get());
    }
    if (engine::Text* text = claimButtonText.get()) {
        text->setText("解锁挑战");
    }
}

// The type is stored before the redraw because refresh reads it back from the manager. Without a
// manager refresh still clears the panel, then logs the error.
void ChallengesPanel::focus(ChallengeType type) {
    if (ChallengesLevelPackManager* challenges = manager()) {
        challenges->setChallengeTypeInFocus(type);
    }
    refresh();
}

// The first click only selects the challenge. A click while it is in focus acts: it plays when
// unlocked and asks for the unlocking ad when not.
void ChallengesPanel::handleCrateChallengeButtonClick() {
    ChallengesLevelPackManager* challenges = manager();
    if (!challenges) {
        return;
    }
    if (challenges->challengeTypeInFocus() != ChallengeType::Crate) {
        focus(ChallengeType::Crate);
    } else if (challenges->crateChallengeUnlocked) {
        handlePlayButtonClick();
    } else {
        handleClaimButtonClick();
    }
}

// Same two-step click as for the crate, but the second one plays at once, with no ad and no check
// for an unlock.
void ChallengesPanel::handleSquidChallengeButtonClick() {
    ChallengesLevelPackManager* challenges = manager();
    if (!challenges) {
        return;
    }
    if (challenges->challengeTypeInFocus() == ChallengeType::Squid) {
        handlePlayButtonClick();
    } else {
        focus(ChallengeType::Squid);
    }
}

void ChallengesPanel::handlePlayButtonClick() {
    ChallengesLevelPackManager* challenges = manager();
    UIStore* store = uiStore.get();
    if (!challenges || !store) {
        return;
    }
    if (challenges->challengeTypeInFocus() == ChallengeType::Squid) {
        // Playing the squid challenge also claims it, so it has no unlock step of its own.
        challenges->handleClaimedSquidChallenge();
        store->loadSpecialLevel(challenges->getSquidChallengeLevel());
    } else {
        store->loadSpecialLevel(challenges->getCrateChallengeLevel());
    }
}

void ChallengesPanel::handleClaimButtonClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (!publisher) {
        return;
    }
    engine::Ref<ChallengesPanel> self(this);
    // Unlocking happens only in the reward callback; an ad that does not pay out changes nothing
    // in the panel. The reward is reported even if the panel has gone by then.
    publisher->OnShowAd(kClaimPlacement, [self] {
        ZORAManager::reportAdReward(kClaimPlacement);
        if (ChallengesPanel* panel = self.get()) {
            panel->claim();
        }
    });
}

void ChallengesPanel::claim() {
    ChallengesLevelPackManager* challenges = manager();
    if (!challenges) {
        return;
    }
    // Only the crate challenge has something to unlock here; with another type in focus a claim
    // simply plays.
    if (challenges->challengeTypeInFocus() != ChallengeType::Crate) {
        handlePlayButtonClick();
        return;
    }
    challenges->handleClaimedCrateChallenge();
    handlePlayButtonClick();
    // Blocks further clicks on these two buttons once the level has been requested; nothing in
    // this class enables them again.
    for (engine::Button* button : {playButton.get(), claimButton.get()}) {
        if (button) {
            button->setInteractable(false);
        }
    }
}

void ChallengesPanel::describe(engine::TypeBuilder<ChallengesPanel>& type) {
    using P = ChallengesPanel;
    // The click handlers are not registered here, since start attaches them in code.
    type.field("crateChallengeButton", &P::crateChallengeButton)
        .field("squidChallengeButton", &P::squidChallengeButton)
        .field("claimButton", &P::claimButton)
        .field("playButton", &P::playButton)
        .field("LockTip", &P::LockTip)
        .field("crateRewardScenePrefab", &P::crateRewardScenePrefab)
        .field("squidRewardScenePrefab", &P::squidRewardScenePrefab)
        .field("claimButtonText", &P::claimButtonText);
}

}  // namespace posegame
