/*
 * Turns a pack's reached and claimed state into button looks and clicks, and carries a claim from
 * the ad to the loaded level. awake runs setUpButtons, whose loop records the highest reached
 * levels in two indices; showClaimOrPlay then compares them. A claim click requests an ad, its
 * reward calls claim, and claim updates the pack before loading the latest level through the
 * store. The looks are set during set-up only, while the level to play is worked out again on each
 * call.
 */
#include "meta/store/SpecialLevelPackStorePanel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/packs/SpecialLevelPackManager.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStoreButton.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

using State = UIStoreButton::StoreButtonState;

/// Every placement a pack's claim may play is ready.
bool areClaimPlacementsReady() {
    return ZORAManager::areAllAdsReady({"mission_mfzs", "box_mfzs", "skin_mfzs"});
}

}  // namespace

void SpecialLevelPackStorePanel::awake() {
    UIStorePanel::awake();
    if (!manager) {
        engine::Log::error("SpecialLevelPackStorePanel '" + name() +
                           "': no pack manager; the tab shows no levels");
    }
    // Runs without a pack too: each button is then hidden, and so are claim and play.
    setUpButtons();
}

void SpecialLevelPackStorePanel::setUpButtons() {
    // With -1 for none, an unclaimed level 0 still compares as newer than no claimed level at all.
    latestClaimedAvailableRewardIndex = -1;
    latestUnclaimedAvailableRewardIndex = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (UIStoreButton* button = buttons[i].get()) {
            setUpButton(*button, static_cast<int>(i));
        }
    }
    // Must follow the loop: it needs both final indices, and it may replace the state the loop
    // gave the latest level's button.
    showClaimOrPlay();
}

void SpecialLevelPackStorePanel::setUpButton(UIStoreButton& button, int index) {
    button.setShowVideoAdIcon(false);
    SpecialLevelPackManager* pack = manager.get();
    if (!pack || !pack->doesRewardExist(index)) {
        button.sceneObject().setActive(false);
        return;
    }
    const SpecialLevelDefinition* definition = pack->definitions[static_cast<size_t>(index)].get();
    std::string sprite = definition ? definition->sprite : "";
    bool reached = pack->isRewardAvailable(index);
    bool claimed = pack->isRewardClaimed(index);
    engine::Button* clickable = button.button.get();
    if (clickable) {
        // Cleared so that a repeated set-up does not stack listeners. A level neither reached nor
        // claimed gets no new one, so its click does nothing here.
        clickable->onClick().removeAllListeners();
    }
    // The listeners hold this Ref and test it at each click instead of keeping a raw `this`.
    engine::Ref<SpecialLevelPackStorePanel> self(this);
    if (reached && claimed) {
        button.setSprite(sprite);
        button.setButtonState(State::AvailableAndSelected);
        button.setShowCheckmarkIcon(true);
        // Indices rise through the loop, so the last write wins: with levels 0 to 2 claimed and 3
        // to 5 reached but unclaimed, the two indices end at 2 and 5.
        latestClaimedAvailableRewardIndex = index;
        if (clickable) {
            clickable->onClick().addListener([self, index] {
                SpecialLevelPackStorePanel* panel = self.get();
                UIStore* store = panel ? panel->uiStore.get() : nullptr;
                if (store && panel->manager) {
                    store->loadSpecialLevel(panel->manager->levelTemplate(index));
                }
            });
        }
    } else if (reached) {
        button.setSprite(sprite);
        button.setButtonState(State::Unavailable);
        latestUnclaimedAvailableRewardIndex = index;
        if (clickable) {
            // Takes the same route as the claim button, so whichever level is clicked, the claim
            // is for the pack and shares the one pending request.
            clickable->onClick().addListener([self] {
                if (SpecialLevelPackStorePanel* panel = self.get()) {
                    panel->handleClaimClick();
                }
            });
        }
    } else if (claimed) {
        button.setSprite(sprite);
        button.setButtonState(State::AvailableAndGrayedOut);
        button.setShowCheckmarkIcon(false);
        if (clickable) {
            // This level is claimed but not yet reached, so the click plays the latest level
            // instead of this one.
            clickable->onClick().addListener([self] {
                if (SpecialLevelPackStorePanel* panel = self.get()) {
                    panel->playLatestLevel();
                }
            });
        }
    } else {
        button.setButtonState(State::Unavailable);
    }
}

void SpecialLevelPackStorePanel::showClaimOrPlay() {
    TransformUtils::setShown(claimButton, false);
    TransformUtils::setShown(playButton, false);
    const SpecialLevelPackManager* pack = manager.get();
    int count = pack ? pack->levelCount() : 0;
    int claimed = latestClaimedAvailableRewardIndex;
    int unclaimed = latestUnclaimedAvailableRewardIndex;
    // With 12 levels, claimed 2 and unclaimed 5 show the claim button; claimed 5 and unclaimed -1
    // show play; claimed 11, the last index, shows neither.
    if (claimed < unclaimed && unclaimed < count) {
        TransformUtils::setShown(claimButton, true);
        if (engine::Button* button = claimButton.get()) {
            wiggleButton(*button);
        }
    } else if (claimed >= 0 && claimed < count - 1) {
        TransformUtils::setShown(playButton, true);
        int latest = latestLevelIndex();
        if (latest >= 0 && latest < static_cast<int>(buttons.size())) {
            if (UIStoreButton* button = buttons[static_cast<size_t>(latest)].get()) {
                button->setButtonState(State::AvailableAndUnselected);
            }
        }
    }
    // Comes last because it overrides the claim button shown above. All three placements must be
    // ready, whichever one this pack uses, and play is not shown in its place. An empty pack also
    // ends here, as -1 >= 0 - 1.
    if (!areClaimPlacementsReady() || claimed >= count - 1) {
        TransformUtils::setShown(claimButton, false);
    }
}

void SpecialLevelPackStorePanel::setStorePanelActive(bool active) {
    if (!active) {
        return;
    }
    if (SpecialLevelPackManager* pack = manager.get()) {
        // Done before the store is looked up, so the mark clears even when there is no store.
        pack->clearExclamationMark();
    }
    UIStore* store = uiStore.get();
    if (!store) {
        return;
    }
    store->setRewardScenePrefab(rewardScenePrefab.get());
    store->setTitle(title);
    if (store->autoClickClaimButtonOnStart) {
        // Cleared before claim, which loads a level, so that selecting a tab again cannot claim a
        // second time without an ad.
        store->autoClickClaimButtonOnStart = false;
        claim();
    }
}

std::string SpecialLevelPackStorePanel::rewardPlacement() const {
    const SpecialLevelPackManager* pack = manager.get();
    // The null test keeps a panel without a pack from matching an Instance that is null as well.
    if (pack && pack == LovePosesLevelPackManager::Instance.get()) {
        return "mission_mfzs";
    }
    if (pack && pack == PoleDancingLevelPackManager::Instance.get()) {
        return "skin_mfzs";
    }
    return "box_mfzs";
}

void SpecialLevelPackStorePanel::handleClaimClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (!publisher || claimPending_) {
        return;
    }
    // Set before OnShowAd, so that a callback run from inside that call can still clear it. Both
    // callbacks clear it; until one does, further claim clicks are dropped.
    claimPending_ = true;
    std::string placement = rewardPlacement();
    engine::Ref<SpecialLevelPackStorePanel> self(this);
    publisher->OnShowAd(
        placement,
        [self, placement] {
            SpecialLevelPackStorePanel* panel = self.get();
            if (!panel) {
                return;
            }
            panel->claimPending_ = false;
            ZORAManager::reportAdReward(placement);
            panel->claim();
        },
        [self] {
            if (SpecialLevelPackStorePanel* panel = self.get()) {
                panel->claimPending_ = false;
            }
        });
}

void SpecialLevelPackStorePanel::handlePlayClick() {
    playLatestLevel();
}

void SpecialLevelPackStorePanel::claim() {
    SpecialLevelPackManager* pack = manager.get();
    if (!pack) {
        return;
    }
    setClaimAndPlayInteractable(false);
    // The pack takes the claim before the level loads, so the level starts with the claim already
    // applied.
    pack->handleClaimReward();
    playLatestLevel();
    setClaimAndPlayInteractable(true);
}

int SpecialLevelPackStorePanel::latestLevelIndex() const {
    const SpecialLevelPackManager* pack = manager.get();
    if (!pack) {
        return -1;
    }
    // With a current index of 12, 9 buttons and 12 levels this gives min(12, 8, 11) = 8. No
    // buttons or no levels give -1 or less, which showClaimOrPlay tests for.
    return std::min({pack->getCurrentRewardIndex(), static_cast<int>(buttons.size()) - 1,
                     pack->levelCount() - 1});
}

void SpecialLevelPackStorePanel::playLatestLevel() {
    UIStore* store = uiStore.get();
    const SpecialLevelPackManager* pack = manager.get();
    Level* latest = pack ? pack->levelTemplate(latestLevelIndex()) : nullptr;
    if (store && latest) {
        store->loadSpecialLevel(latest);
    }
}

void SpecialLevelPackStorePanel::setClaimAndPlayInteractable(bool interactable) {
    for (const engine::Ref<engine::Button>* button : {&playButton, &claimButton}) {
        if (engine::Button* found = button->get()) {
            found->setInteractable(interactable);
        }
    }
}

void SpecialLevelPackStorePanel::describe(engine::TypeBuilder<SpecialLevelPackStorePanel>& type) {
    using P = SpecialLevelPackStorePanel;
    type.field("buttons", &P::buttons)
        .field("playButton", &P::playButton)
        .field("claimButton", &P::claimButton)
        .field("rewardScenePrefab", &P::rewardScenePrefab)
        .field("manager", &P::manager)
        .field("title", &P::title)
        .field("isDancing", &P::isDancing);
    // The code above adds no listener to claimButton or playButton; their handlers are offered by
    // these names, so changing a string breaks whatever looks it up.
    type.method("handleClaimClick", &P::handleClaimClick)
        .method("handlePlayClick", &P::handlePlayClick)
        .method("setStorePanelActive", &P::setStorePanelActive);
}

}  // namespace posegame
