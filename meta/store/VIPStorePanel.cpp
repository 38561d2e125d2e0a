/*
 * Runs the VIP tab: a row of reward buttons and the claim, boost and play actions. awake reads the
 * reward track, sets up each button, remembers the latest claimed and unclaimed rewards and offers
 * the fitting action. When the store activates the tab, the selected reward is previewed through
 * the store. Claim and boost take effect only in the ad's callback, whereas play starts at once.
 * The three actions share acted_, so after one has gone through the others return early.
 */
#include "meta/store/VIPStorePanel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/store/UIStore.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"
#include "shell/utils/TransformUtils.h"
#include "shell/utils/UIUtils.h"

namespace posegame {

namespace {

using State = UIStoreButton::StoreButtonState;

}  // namespace

// The base runs first because showActions needs the store it finds. Without a RewardManager the
// buttons get neither state nor listener.
void VIPStorePanel::awake() {
    UIStorePanel::awake();
    RewardManager* track = RewardManager::Instance.get();
    if (!track) {
        engine::Log::error("VIPStorePanel: the scene has no RewardManager");
        return;
    }
    // Runs upwards, so the highest index of each kind is the one remembered. With rewards 0 and 1
    // claimed and 2 reached but unclaimed, the latest claimed is 1, the latest unclaimed is 2, and
    // 2 is selected.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        setUpButton(*track, i);
    }
    selectedButtonIndex =
        latestUnclaimedRewardIndex >= 0 ? latestUnclaimedRewardIndex : latestClaimedRewardIndex;
    // Has to follow the selection above, since it may replace it with -1.
    showActions(*track);
}

// Starts from a locked button and upgrades it step by step, so each early return leaves a
// consistent locked look.
void VIPStorePanel::setUpButton(RewardManager& track, int index) {
    UIStoreButton* button = buttons[static_cast<size_t>(index)].get();
    if (!button) {
        return;
    }
    // The video icon goes first because setButtonState derives the checkmark from it; the
    // checkmark which that call then shows is removed right after.
    button->setShowVideoAdIcon(false);
    button->setButtonState(State::Unavailable);
    button->setShowCheckmarkIcon(false);
    const RewardDefinition* reward = track.getReward(index);
    if (!reward) {
        return;
    }
    // Set before the availability check, so an unreached reward has its picture in place too.
    button->setSprite(reward->sprite);
    if (!track.isRewardAvailable(index)) {
        return;
    }
    bool claimed = track.isRewardClaimed(index);
    if (claimed) {
        latestClaimedRewardIndex = index;
        button->setButtonState(State::AvailableAndSelected);
        // AvailableAndSelected has just hidden the checkmark, so it must be shown after the state
        // is set.
        button->setShowCheckmarkIcon(true);
    } else {
        latestUnclaimedRewardIndex = index;
        button->setButtonState(State::AvailableAndUnselected);
        // Comes after the state so that it removes the checkmark AvailableAndUnselected may have
        // left visible.
        button->setShowVideoAdIcon(true);
    }
    if (engine::Button* clicked = button->button.get()) {
        engine::Ref<VIPStorePanel> self(this);
        // `claimed` is captured as it was at set-up and fixes the button's route: a claimed reward
        // is previewed, an unclaimed one goes straight to the claim ad. The Ref lets the listener
        // do nothing once the panel is gone.
        clicked->onClick().addListener([self, index, claimed] {
            if (VIPStorePanel* panel = self.get()) {
                claimed ? panel->handleClaimedButtonClick(index)
                        : panel->handleUnclaimedButtonClick(index);
            }
        });
    }
}

// Offers one action by priority: claim a waiting reward, else boost the one in progress, else
// replay the latest claimed. The checks at the end can only take a button away; no other action is
// offered in its place.
void VIPStorePanel::showActions(RewardManager& track) {
    TransformUtils::setShown(claimButton.get(), false);
    TransformUtils::setShown(playButton.get(), false);
    TransformUtils::setShown(boostButton.get(), false);
    const RewardDefinition* due = track.getCurrentReward();
    // The share of the due reward already earned: half of kFullPercentage gives 0.5.
    float fraction = track.currentRewardPercentage / RewardManager::kFullPercentage;
    if (latestUnclaimedRewardIndex >= 0) {
        if (engine::Button* claim = claimButton.get()) {
            claim->sceneObject().setActive(true);
            wiggleButton(*claim);
        }
        UIStoreButton* waiting = buttons[static_cast<size_t>(latestUnclaimedRewardIndex)].get();
        if (track.exclamationMark && waiting && uiStore) {
            uiStore->showExclamationMark(waiting->sceneObject());
        }
    } else if (due && fraction < 1) {
        // Only a due reward can be boosted: with none there is nothing to add to.
        TransformUtils::setShown(boostButton.get(), true);
        if (engine::Image* progress = boostButtonProgress.get()) {
            // Emptied first so that the bar visibly grows from 0 to the current share.
            progress->setFillAmount(0);
            engine::tweens::fillAmount(world().service<engine::TweenManager>(), *progress, fraction,
                                       kBoostFillDuration)
                .setEase(engine::Ease::OutSine)
                .setTarget(progress);
        }
        if (uiStore) {
            uiStore->showRewardSilhouette(due->sprite, fraction);
        }
        // Selects no reward, so opening the tab does not preview an old one. When no reward
        // belongs to -1, handleClaimedButtonClick leaves the boost button alone and clears only
        // the scene, so the silhouette stays.
        selectedButtonIndex = -1;
    } else if (latestClaimedRewardIndex >= 0) {
        TransformUtils::setShown(playButton.get(), true);
    }
    if (latestClaimedRewardIndex > kLastClaimedIndexWithBoost ||
        !ZORAManager::isAdReady(VIPRewardUI::kBoostPlacement)) {
        TransformUtils::setShown(boostButton.get(), false);
    }
    if (!ZORAManager::isAdReady(VIPRewardUI::kClaimPlacement)) {
        TransformUtils::setShown(claimButton.get(), false);
    }
}

void VIPStorePanel::setStorePanelActive(bool active) {
    if (active) {
        handleClaimedButtonClick(selectedButtonIndex);
    }
}

// Also serves the opening of the tab, so despite its name the index may belong to an unclaimed
// reward, or to none. Without a reward the action buttons keep what showActions chose.
void VIPStorePanel::handleClaimedButtonClick(int index) {
    RewardManager* track = RewardManager::Instance.get();
    const RewardDefinition* reward = track ? track->getReward(index) : nullptr;
    selectedButtonIndex = index;
    if (reward) {
        TransformUtils::setShown(claimButton.get(), false);
        TransformUtils::setShown(playButton.get(), false);
        TransformUtils::setShown(boostButton.get(), false);
    }
    // `track` is safe to use here because a reward can only have come from it.
    if (reward && track->isRewardAvailable(index)) {
        if (uiStore) {
            uiStore->setRewardScenePrefab(reward->rewardScenePrefab.get());
            uiStore->setTitle(reward->title);
        }
        bool claimed = track->isRewardClaimed(index);
        // Play and claim exclude each other: a claimed reward can be replayed, an unclaimed one
        // only claimed, and that only while its ad is ready.
        TransformUtils::setShown(playButton.get(), claimed);
        TransformUtils::setShown(claimButton.get(), !claimed);
    } else if (uiStore) {
        uiStore->setRewardScenePrefab(nullptr);
        uiStore->setTitle(kUnreachedTitle);
    }
    if (!ZORAManager::isAdReady(VIPRewardUI::kClaimPlacement)) {
        TransformUtils::setShown(claimButton.get(), false);
    }
}

void VIPStorePanel::handleUnclaimedButtonClick(int index) {
    // Stored before the ad starts, because onClaimRewarded reads it afterwards. With 2 and 3 both
    // unclaimed the set-up remembers 3; a click on 2 makes 2 the one that is claimed.
    latestUnclaimedRewardIndex = index;
    handleClaimClick();
}

// acted_ is not set here, so an ad that ends without its reward callback leaves the actions
// usable.
void VIPStorePanel::handleClaimClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    RewardManager* track = RewardManager::Instance.get();
    if (acted_ || !publisher || !track || !track->getReward(latestUnclaimedRewardIndex)) {
        return;
    }
    engine::Ref<VIPStorePanel> self(this);
    publisher->OnShowAd(VIPRewardUI::kClaimPlacement, [self] {
        // Reported even when the panel no longer exists; only the claim itself needs the panel.
        ZORAManager::reportAdReward(VIPRewardUI::kClaimPlacement);
        if (VIPStorePanel* panel = self.get()) {
            panel->onClaimRewarded();
        }
    });
}

void VIPStorePanel::onClaimRewarded() {
    RewardManager* track = RewardManager::Instance.get();
    // Checked again because another action may have gone through while the ad was playing.
    if (acted_ || !track) {
        return;
    }
    acted_ = true;
    disableActions();
    // The claim is recorded before playReward asks the store to leave for the level.
    track->handleClaimReward(latestUnclaimedRewardIndex);
    playReward(latestUnclaimedRewardIndex);
}

void VIPStorePanel::handleBoostClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    RewardManager* track = RewardManager::Instance.get();
    if (acted_ || !publisher || !track || !track->getCurrentReward()) {
        return;
    }
    engine::Ref<VIPStorePanel> self(this);
    publisher->OnShowAd(VIPRewardUI::kBoostPlacement, [self] {
        ZORAManager::reportAdReward(VIPRewardUI::kBoostPlacement);
        if (VIPStorePanel* panel = self.get()) {
            panel->onBoostRewarded();
        }
    });
}

// Everything needed is checked before acted_ is set, so a missing flow or due reward does not
// block the other actions.
void VIPStorePanel::onBoostRewarded() {
    RewardManager* track = RewardManager::Instance.get();
    GameFlow* flow = UIManager::gameFlowOf(*this);
    if (acted_ || !track || !flow || !track->getCurrentReward()) {
        return;
    }
    acted_ = true;
    disableActions();
    // The boost is added before the reward screen is created. The flag below is set only if that
    // screen really is a VIPRewardUI.
    track->handleBoostPercentage(VIPRewardUI::kBoostPercentage);
    if (auto* screen = dynamic_cast<VIPRewardUI*>(flow->showRewardUi())) {
        screen->avoidShowingPercentageBoost = true;
    }
}

void VIPStorePanel::handlePlayClick() {
    RewardManager* track = RewardManager::Instance.get();
    if (acted_ || !track) {
        return;
    }
    disableActions();
    // Only a claimed reward may be played; with anything else selected acted_ stays false.
    if (track->getReward(selectedButtonIndex) && track->isRewardClaimed(selectedButtonIndex)) {
        acted_ = true;
        playReward(selectedButtonIndex);
    }
}

void VIPStorePanel::disableActions() {
    UIUtils::disableButtons({playButton.get(), claimButton.get(), boostButton.get()});
}

// Loads through the store, which refuses a missing level or a transition already begun, so this
// needs no checks for either.
void VIPStorePanel::playReward(int index) {
    RewardManager* track = RewardManager::Instance.get();
    const RewardDefinition* reward = track ? track->getReward(index) : nullptr;
    if (reward && uiStore) {
        uiStore->loadSpecialLevel(reward->levelPrefab.get());
    }
}

void VIPStorePanel::describe(engine::TypeBuilder<VIPStorePanel>& type) {
    using P = VIPStorePanel;
    type.field("playButton", &P::playButton)
        .field("claimButton", &P::claimButton)
        .field("boostButton", &P::boostButton)
        .field("boostButtonProgress", &P::boostButtonProgress)
        .field("buttons", &P::buttons);
    type.method("handleClaimClick", &P::handleClaimClick)
        .method("handleBoostClick", &P::handleBoostClick)
        .method("handlePlayClick", &P::handlePlayClick);
}

}  // namespace posegame
