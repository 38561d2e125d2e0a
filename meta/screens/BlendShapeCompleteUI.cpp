/*
 * Runs the screen after a won level: it advances the level index, shows progress towards an
 * unlockable item or the unlock itself, and may offer a coin multiplier. The steps of startScreen
 * depend on their order, because later ones read flags and change buttons that earlier ones set.
 * `levelIndexIncremented` lets a replay undo the advance, `allowAddingCurrency` decides who may
 * pay coins, and `showAdOnStart` is passed on when the player continues or claims. The click
 * handlers share `inputEnabled`, so the first accepted tap shuts out the others.
 */
#include "meta/screens/BlendShapeCompleteUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/SpecialLevelPackManager.h"
#include "meta/screens/CurrencyMultiplier.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/coins/CurrencyPanel.h"
#include "shell/feedback/AudioManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/level/UnlockableItemModel.h"
#include "shell/screens/CompletionUICustomization.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

// Destroys the whole scene object, not just the button component, and clears the reference so that
// nothing later reaches the old button through it.
void destroyButton(engine::Ref<engine::Button>& button) {
    if (engine::Button* found = button.get()) {
        found->world().destroy(found->sceneObject());
    }
    button.reset();
}

// Takes a pointer to a member, so one helper reads whichever flag is named. Without a FeatureFlags
// instance each flag counts as off.
bool flagOn(bool FeatureFlags::*flag) {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return flags && flags->*flag;
}

}  // namespace

void BlendShapeCompleteUI::onEnable() {
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnShowMSG("");
        publisher->OnTjStartWin();
        publisher->ShowAdBanner();
    }
}

engine::Routine BlendShapeCompleteUI::startScreen() {
    GameFlow* flow = game.get();
    ZORAManager* publisher = ZORAManager::instance.get();
    if (publisher) {
        publisher->OnTjCustom("app_home_show");
    }
    if (flow) {
        const Level* level = flow->getLoadedLevel();
        bool loveStory = flow->isLoveStoryLevel(level);
        if (flagOn(&FeatureFlags::noAdAfterStoryLevel) && loveStory) {
            showAdOnStart = false;
        }
        // Comes first because it settles `allowAddingCurrency` and the flow's level index, and
        // offerMultiplier reads both.
        advanceLevelIndex(*flow, level, loveStory);
        // Sets the plain state of continue, claim and the panels. It has to precede
        // showItemProgress, the exit panel below and the multiplier, whose changes it would
        // otherwise wipe out.
        resetPanels();
        bool progressShown = showItemProgress(*flow, level);
        if (level && level->willInterceptCompletion) {
            destroyButton(storeButton);
            destroyButton(storyButton);
            // A challenge whose completion is intercepted offers an exit in place of a replay.
            if (level->isSpecialLevel && ChallengesLevelPackManager::isChallengeLevel(*level)) {
                TransformUtils::setShown(exitButtonPanel.get(), true);
                TransformUtils::setShown(replayButton.get(), false);
            }
        }
        // Runs after the defaults, so a level's own customization can override them; the
        // multiplier offer and the story ad check still come later.
        applyLevelCustomization(level);
        offerMultiplier(*flow, level, progressShown);
    }
    if (!ZORAManager::isAdReady(kStoryPlacement)) {
        TransformUtils::setShown(storyButton.get(), false);
    }
    if (isOppoChannel(publisher)) {
        showPlaque(publisher, kWinPlacement, true);
    }
    if (CurrencyPanel* panel = currencyPanel.get(); panel && allowAddingCurrency) {
        panel->setEnabled(false);  // the base start counts the shown balance itself
    }
    co_await UIComplete::startScreen();
}

void BlendShapeCompleteUI::advanceLevelIndex(GameFlow& flow, const Level* level, bool loveStory) {
    // Read before incrementLevelIndex, so it tells how this level was entered and not what the
    // increment made of it.
    bool replayedLevel = flow.wasLevelIndexDecremented();
    levelIndexIncremented = flow.incrementLevelIndex();
    if (levelIndexIncremented) {
        flow.setRequireAdWhenNavigatingToNextLevel(true);
    } else {
        // The index did not move, so this win is no new progress and pays no coins.
        allowAddingCurrency = false;
        if (loveStory) {
            TransformUtils::setShown(replayButton.get(), false);
            // `level` is dereferenced without a test: `loveStory` must be true only for a level
            // that exists.
            if (level->levelIndex > 1) {
                flow.setRequireAdWhenNavigatingToNextLevel(false);
            }
        }
    }
    if (!flagOn(&FeatureFlags::showReplayButton)) {
        TransformUtils::setShown(replayButton.get(), false);
    }
    if (replayedLevel) {
        allowAddingCurrency = false;  // a replayed level pays no coins
    }
}

void BlendShapeCompleteUI::resetPanels() {
    TransformUtils::setShown(exitButtonPanel.get(), false);
    TransformUtils::setShown(continueButton.get(), true);
    TransformUtils::setShown(claimButton.get(), false);
    TransformUtils::setShown(unlockedItemPanel.get(), false);
    TransformUtils::setShown(progressionPanel.get(), false);
}

// Finds the item whose run of steps contains the level. An item unlocked at 10 with 4 steps covers
// levels 7 to 10: 6 is out because 10 - 4 < 6 is false, and 11 is out because 10 >= 11 is false.
// Where runs overlap, the first in the list wins; null means no item is near.
UnlockableItemModel* BlendShapeCompleteUI::findUnlockable(
    const std::vector<engine::Ref<UnlockableItemModel>>& items, int levelIndex) {
    for (const engine::Ref<UnlockableItemModel>& item : items) {
        if (item && item->levelIndexAtWhichItsUnlocked >= levelIndex &&
            item->levelIndexAtWhichItsUnlocked - item->numberOfStepsToUnlock < levelIndex) {
            return item.get();
        }
    }
    return nullptr;
}

// The result tells whether the multiplier may still be offered, not whether progress was drawn: it
// is false only when this level unlocked an item, and true also when there was nothing to show.
bool BlendShapeCompleteUI::showItemProgress(GameFlow& flow, const Level* level) {
    if (!level || (level->willInterceptCompletion && !flow.isLoveStoryLevel(level))) {
        return true;
    }
    // A pack level counts towards the items of its pack's own list.
    const SpecialLevelPackManager* pack = level->specialLevelPackManager.get();
    LevelDefinitionList* list = !level->isSpecialLevel ? flow.getLevels()
                                : pack                 ? pack->levelDefinitionList.get()
                                                       : nullptr;
    // The flag holds back main levels only; a special level needs just its pack's list.
    if ((!flagOn(&FeatureFlags::abUnlocks) && !level->isSpecialLevel) || !list) {
        return true;
    }
    unlockable = findUnlockable(list->unlockableItems, level->levelIndex);
    UnlockableItemModel* item = unlockable.get();
    if (!item) {
        return true;
    }
    if (ProgressionPanel* panel = progressionPanel.get()) {
        showCircles(*panel, *item, level->levelIndex);
    }
    // The circles are drawn on the unlocking level too, before showUnlock decides whether they
    // stay.
    return level->levelIndex == item->levelIndexAtWhichItsUnlocked ? showUnlock(*item) : true;
}

void BlendShapeCompleteUI::showCircles(ProgressionPanel& panel, const UnlockableItemModel& item,
                                       int level) {
    // The item's own circle has to replace the panel's prefab before the first addCircle below.
    if (const engine::SceneObject* own = item.optionalProgressionCirclePrefab.get()) {
        if (auto* circle = own->getComponent<ProgressionCircle>()) {
            panel.progressionCirclePrefab = circle;
        }
    }
    int steps = item.numberOfStepsToUnlock;
    int unlockAt = item.levelIndexAtWhichItsUnlocked;
    for (int i = 0; i < steps; ++i) {
        ProgressionCircle* circle = panel.addCircle();
        if (!circle) {
            break;
        }
        // Circle i stands for level unlockAt - steps + 1 + i. With an unlock at 10, 4 steps and
        // level 8, the circles mean 7, 8, 9 and 10: i = 1 is the level just won (8 - 10 + 4 - 1),
        // i = 0 is an earlier one (7 < 8), and the last two are left as they were created.
        if (i == level - unlockAt + steps - 1) {
            circle->makeGreen(true);
        } else if (unlockAt + i - steps + 1 < level) {
            circle->makeGreen(false);
        }
    }
    panel.sceneObject().setActive(true);
    // One more circle after the steps carries the chest, so 4 steps make 5 circles.
    if (ProgressionCircle* chest = panel.addCircle()) {
        chest->showChest();
    }
}

bool BlendShapeCompleteUI::showUnlock(UnlockableItemModel& item) {
    TransformUtils::setShown(storeButton.get(), false);
    TransformUtils::setShown(storyButton.get(), false);
    // Clearing `showAdOnStart` turns the last argument of handleAdvanceLevel to true in both the
    // continue and the claim handler.
    if (flagOn(&FeatureFlags::adAfterUnlock)) {
        showAdOnStart = false;
    }
    ProgressionPanel* panel = progressionPanel.get();
    if (engine::Text* text = panel ? panel->unlockedText.get() : nullptr) {
        text->sceneObject().setActive(true);
        text->setText("解锁 " + item.itemDisplayName);
    }
    // With a prefab, the item takes the place of the progress panel and claim replaces continue.
    // Without one, the panel and its unlock text stay and the player goes on with continue.
    if (engine::SceneObject* reward = item.itemPrefab.get()) {
        world().service<engine::AssetLibrary>().instantiate(*reward, engine::Vec3(0),
                                                            engine::math::kIdentity, &transform());
        TransformUtils::setShown(continueButton.get(), false);
        TransformUtils::setShown(claimButton.get(), true);
        TransformUtils::setShown(progressionPanel.get(), false);
        TransformUtils::setShown(unlockedItemPanel.get(), true);
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("ChestUnlock");
    }
    // Tells startScreen not to put the multiplier on top of an unlock.
    return false;
}

void BlendShapeCompleteUI::applyLevelCustomization(const Level* level) {
    if (!level) {
        return;
    }
    if (auto* customization = level->getComponent<CompletionUICustomization>()) {
        customization->customize(*this);
    }
}

void BlendShapeCompleteUI::offerMultiplier(GameFlow& flow, const Level* level, bool progressShown) {
    if (level && level->willInterceptCompletion) {
        return;
    }
    // The level index compared here is the one after advanceLevelIndex, and the bound is strict:
    // at kMultiplierFromLevel itself there is no offer yet.
    if (!progressShown || !allowAddingCurrency || !flagOn(&FeatureFlags::currencyMultiplier) ||
        flow.getLevelIndex() <= kMultiplierFromLevel || !currencyMultiplier) {
        return;
    }
    // Clearing the flag also stops startScreen from disabling the currency panel afterwards.
    allowAddingCurrency = false;  // the multiplier grants the coins itself
    TransformUtils::setShown(continueButton.get(), false);
    TransformUtils::setShown(claimButton.get(), false);
    currencyMultiplier->sceneObject().setActive(true);
}

void BlendShapeCompleteUI::handleAdvanceLevelClick() {
    // The flow is asked for only while input is open. If there is none, `inputEnabled` stays true
    // and a later tap can still work.
    GameFlow* flow = inputEnabled && !isHiding() ? gameFlow() : nullptr;
    if (!flow) {
        return;
    }
    inputEnabled = false;
    // The detour loads its own level, so the win interstitial and the normal advance are both
    // skipped.
    if (openStoryInstead(*flow)) {
        return;
    }
    showPlaque(ZORAManager::instance.get(), kWinPlacement, false);
    flow->handleAdvanceLevel(true, false, true, !showAdOnStart);
}

// Sends the player into the love story once the flow's index is at kStoryDetourLevel, provided the
// level was no special one, no story level above index 0 is accessible yet and the story's ad is
// ready. Returning false leaves everything untouched, and the caller advances as usual.
bool BlendShapeCompleteUI::openStoryInstead(GameFlow& flow) {
    LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
    const Level* level = flow.getLoadedLevel();
    ZORAManager* publisher = ZORAManager::instance.get();
    if (!story || flow.getLevelIndex() != kStoryDetourLevel || (level && level->isSpecialLevel) ||
        story->getHighestAccessibleLevelIndex() > 0 || !publisher ||
        !publisher->CheckAdReady(kStoryPlacement)) {
        return false;
    }
    story->clearExclamationMark();
    story->loadLatestLevel();
    return true;
}

void BlendShapeCompleteUI::handleRestartGameAfterSuccessClick() {
    if (!inputEnabled || isHiding() || !gameFlow()) {
        return;
    }
    inputEnabled = false;
    ZORAManager* publisher = ZORAManager::instance.get();
    if (isOppoChannel(publisher)) {
        engine::Ref<BlendShapeCompleteUI> self(this);
        // On this channel the replay waits for the panel's callback, which may come when the
        // screen has gone or is hiding; elsewhere the replay starts at once.
        publisher->ShowAdPanel([self] {
            if (BlendShapeCompleteUI* screen = self.get(); screen && !screen->isHiding()) {
                screen->undoAdvanceAndReplay();
            }
        });
        showPlaque(publisher, "restart_game", true);
        return;
    }
    showPlaque(publisher, "extra_win", false);
    undoAdvanceAndReplay();
}

void BlendShapeCompleteUI::undoAdvanceAndReplay() {
    GameFlow* flow = game.get();
    // `replayed_` makes the undo happen once, even if the callback is called again; a second run
    // would take the level index back too far.
    if (replayed_ || !flow) {
        return;
    }
    replayed_ = true;
    // A win that did not move the index has nothing to undo, and decrementing anyway would land on
    // an earlier level.
    if (levelIndexIncremented) {
        flow->decrementLevelIndex();
    }
    flow->handleRestartGame(true, true);
}

void BlendShapeCompleteUI::handleClaimUnlockableLevelClick() {
    GameFlow* flow = inputEnabled && !isHiding() ? gameFlow() : nullptr;
    if (!flow) {
        return;
    }
    inputEnabled = false;
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnShowAdPlaque("game_win", 0, false, nullptr);
    }
    // Differs from the continue button in the third argument, false here, and in never trying the
    // story detour.
    flow->handleAdvanceLevel(true, false, false, !showAdOnStart);
}

void BlendShapeCompleteUI::handleExitClick() {
    GameFlow* flow = inputEnabled && !isHiding() ? gameFlow() : nullptr;
    if (!flow) {
        return;
    }
    inputEnabled = false;
    // The level was won: leaving the challenge here must not lose it (its completion
    // interceptor, which counts it, runs only on continue).
    const Level* level = flow->getLoadedLevel();
    ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    if (level && level->isSpecialLevel && challenges) {
        // Counted before the transition, while `level` is still the loaded one.
        challenges->countCompletedLevel(*level);
    }
    flow->transitionToNextLevel(true, true, nullptr);
}

// Shared by onDisable and hideAndDestroy, so the promo goes away whether the screen is switched
// off or closed; hiding it twice changes nothing.
void BlendShapeCompleteUI::hideCrossPromo() {
    GameFlow* flow = game.get();
    if (engine::SceneObject* promo = flow ? flow->getCrossPromo() : nullptr) {
        promo->setActive(false);
    }
}

void BlendShapeCompleteUI::onDisable() {
    hideCrossPromo();
}

void BlendShapeCompleteUI::hideAndDestroy() {
    // Cleared before the promo is hidden and the base class starts closing the screen, so the flag
    // already reads false during both.
    allowShowCrossPromo = false;
    hideCrossPromo();
    UIComplete::hideAndDestroy();
}

void BlendShapeCompleteUI::describe(engine::TypeBuilder<BlendShapeCompleteUI>& type) {
    using B = BlendShapeCompleteUI;
    type.field("currencyMultiplier", &B::currencyMultiplier)
        .field("storeButton", &B::storeButton)
        .field("storyButton", &B::storyButton)
        .field("continueButton", &B::continueButton)
        .field("claimButton", &B::claimButton)
        .field("replayButton", &B::replayButton)
        .field("exitButtonPanel", &B::exitButtonPanel)
        .field("unlockedItemPanel", &B::unlockedItemPanel)
        .field("allowShowCrossPromo", &B::allowShowCrossPromo)
        .field("progressionPanel", &B::progressionPanel)
        .field("currencyPanel", &B::currencyPanel)
        .field("safeArea", &B::safeArea);
    type.method("handleClaimUnlockableLevelClick", &B::handleClaimUnlockableLevelClick)
        .method("handleExitClick", &B::handleExitClick);
}

}  // namespace posegame
