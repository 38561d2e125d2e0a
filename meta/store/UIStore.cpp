/*
 * Runs the store's tabs, its reward preview and its two exits. Tab clicks and openTab both end in
 * selectTab, which resets all five panels and buttons before it brings up the chosen pair, so two
 * tabs are not open together. Panels call back into the store for the title, the reward scene, the
 * silhouettes and level loading. loadSpecialLevel and handleCloseClick both test and clear
 * inputEnabled, so once one has begun a transition the other is refused while the flag stays
 * false. Pack managers, the publisher and the flags are singletons that may be absent, so each is
 * tested before use.
 */
#include "meta/store/UIStore.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hints/ExclamationMarkSprite.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/store/ExpandableTabButton.h"
#include "meta/store/UIStorePanel.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kExclamationMarkSearchDepth = 3;

// A pack whose manager is absent counts as having no news, so its tab button stays unmarked.
bool hasMark(const SpecialLevelPackManager* pack) {
    return pack && pack->exclamationMark;
}

// An absent manager reads as "not allowed", so hideTabButtons treats that pack like one that is
// switched off.
bool allowsShowing(const SpecialLevelPackManager* pack) {
    return pack && pack->allowShowingInStore;
}

}  // namespace

void UIStore::onEnable() {
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnHideMSG("");
    }
}

// The base start-up has to finish before the tabs are touched. hideTabButtons comes after openTab
// and touches buttons only, so the panel of the chosen tab stays open even when its button is then
// hidden.
engine::Routine UIStore::startScreen() {
    co_await UIManager::startScreen();
    markTabButtons();
    const RewardManager* track = RewardManager::Instance.get();
    // Reward 0 stands for the whole VIP track: until it is available the tab has nothing reached
    // to show. A missing RewardManager counts the same way, so VIP becomes Challenges, while the
    // other four selections pass through unchanged. The field itself is overwritten, so later
    // readers see the tab that was really opened.
    if (levelPackSelection == LevelPackSelection::VIP && !(track && track->isRewardAvailable(0))) {
        levelPackSelection = LevelPackSelection::Challenges;
    }
    openTab(levelPackSelection);
    hideTabButtons();
    // Started as a routine of its own, so the screen's start does not wait out the delay.
    startRoutine(clearMarksAfterDelay());
}

// Pairs each pack's news flag with its tab button; a pair without news or without a button is
// skipped. The challenges manager is tested directly instead of through hasMark, which takes a
// SpecialLevelPackManager. VIP has no entry here because VIPStorePanel marks the waiting reward's
// own button through showExclamationMark.
void UIStore::markTabButtons() {
    const std::pair<bool, ExpandableTabButton*> marks[] = {
        {hasMark(LovePosesLevelPackManager::Instance.get()), lovePosesStoreButton.get()},
        {hasMark(PoleDancingLevelPackManager::Instance.get()), poleDancingStoreButton.get()},
        {ChallengesLevelPackManager::Instance &&
             ChallengesLevelPackManager::Instance->exclamationMark,
         challengesStoreButton.get()},
        {hasMark(CoupleDancingLevelPackManager::Instance.get()), coupleDancingStoreButton.get()}};
    for (const auto& [marked, button] : marks) {
        if (marked && button) {
            showExclamationMark(button->sceneObject());
        }
    }
}

// Only ever hides, so the rules add up: one reason is enough and no later rule brings a button
// back. The VIP and challenges buttons are not affected by any of them.
void UIStore::hideTabButtons() {
    const SpecialLevelPackManager* poleDancing = PoleDancingLevelPackManager::Instance.get();
    const SpecialLevelPackManager* lovePoses = LovePosesLevelPackManager::Instance.get();
    const SpecialLevelPackManager* coupleDancing = CoupleDancingLevelPackManager::Instance.get();
    if (!allowsShowing(poleDancing)) {
        TransformUtils::setShown(poleDancingStoreButton.get(), false);
    }
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Love poses and couple dancing obey their pack's setting only under this flag, unlike pole
    // dancing above. With the flag off and allowShowingInStore false, the love poses button stays
    // unless the publisher check below hides it.
    if (flags && flags->lessNoisyStore) {
        if (!allowsShowing(lovePoses)) {
            TransformUtils::setShown(lovePosesStoreButton.get(), false);
        }
        if (!allowsShowing(coupleDancing)) {
            TransformUtils::setShown(coupleDancingStoreButton.get(), false);
        }
    }
    const GameFlow* flow = game.get();
    // Without a GameFlow this rule is skipped and the earlier decision stands.
    if (flow && flow->shouldHideObjectionableContent()) {
        TransformUtils::setShown(poleDancingStoreButton.get(), false);
    }
    ZORAManager* publisher = ZORAManager::instance.get();
    // Here absence works the other way round: no publisher means both buttons are hidden, just as
    // when it answers no.
    if (!publisher || !publisher->IsShowStoryAndLoveModel()) {
        TransformUtils::setShown(lovePosesStoreButton.get(), false);
        TransformUtils::setShown(coupleDancingStoreButton.get(), false);
    }
}

// The managers are looked up after the wait, not before, so the routine works with the instances
// that exist at that moment. It clears the managers' marks and does not itself deactivate the
// sprites that markTabButtons switched on.
engine::Routine UIStore::clearMarksAfterDelay() {
    co_await engine::seconds(kClearMarksDelay);
    if (RewardManager* track = RewardManager::Instance.get()) {
        track->clearExclamationMark();
    }
    // The casts give the three manager pointers one common type, which a braced list in a range
    // loop needs.
    for (SpecialLevelPackManager* pack :
         {static_cast<SpecialLevelPackManager*>(LovePosesLevelPackManager::Instance.get()),
          static_cast<SpecialLevelPackManager*>(PoleDancingLevelPackManager::Instance.get()),
          static_cast<SpecialLevelPackManager*>(CoupleDancingLevelPackManager::Instance.get())}) {
        if (pack) {
            pack->clearExclamationMark();
        }
    }
    if (ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get()) {
        challenges->clearExclamationMark();
    }
}

// Going through the click handlers keeps an opening from code identical to a tap on the tab. A
// value outside the five cases changes nothing.
void UIStore::openTab(LevelPackSelection tab) {
    switch (tab) {
        case LevelPackSelection::VIP:
            handleVIPStoreButtonClick();
            break;
        case LevelPackSelection::PoleDancing:
            handlePoleDancingStoreButtonClick();
            break;
        case LevelPackSelection::LovePoses:
            handleLovePosesStoreButtonClick();
            break;
        case LevelPackSelection::Challenges:
            handleChallengesStoreButtonClick();
            break;
        case LevelPackSelection::CoupleDancing:
            handleCoupleDancingStoreButtonClick();
            break;
    }
}

void UIStore::handleVIPStoreButtonClick() {
    selectTab(vipStorePanel.get(), vipStoreButton.get());
}

void UIStore::handlePoleDancingStoreButtonClick() {
    selectTab(poleDancingStorePanel.get(), poleDancingStoreButton.get());
}

void UIStore::handleCoupleDancingStoreButtonClick() {
    selectTab(coupleDancingStorePanel.get(), coupleDancingStoreButton.get());
}

void UIStore::handleLovePosesStoreButtonClick() {
    selectTab(lovePosesStorePanel.get(), lovePosesStoreButton.get());
}

void UIStore::handleChallengesStoreButtonClick() {
    selectTab(challengesPanel.get(), challengesStoreButton.get());
}

// Switches tabs by closing everything first, so it needs no record of the tab that was open
// before. Either argument may be null: a missing button only loses the expanded look, a missing
// panel ends the switch early.
void UIStore::selectTab(UIStorePanel* panel, ExpandableTabButton* button) {
    UIStorePanel* panels[] = {vipStorePanel.get(), poleDancingStorePanel.get(),
                              lovePosesStorePanel.get(), challengesPanel.get(),
                              coupleDancingStorePanel.get()};
    ExpandableTabButton* tabButtons[] = {vipStoreButton.get(), poleDancingStoreButton.get(),
                                         lovePosesStoreButton.get(), challengesStoreButton.get(),
                                         coupleDancingStoreButton.get()};
    for (UIStorePanel* each : panels) {
        TransformUtils::setShown(each, false);
    }
    for (ExpandableTabButton* each : tabButtons) {
        if (each) {
            each->setExpanded(false);
        }
    }
    // The panel about to open is in this list too, so choosing the tab that is already open sends
    // it false and then true, and overrides must cope with that pair.
    for (UIStorePanel* each : panels) {
        if (each) {
            each->setStorePanelActive(false);
        }
    }
    // By now every tab is closed, so the store is left with no panel and no expanded button.
    if (!panel) {
        engine::Log::error("UIStore: the chosen tab has no panel");
        return;
    }
    panel->sceneObject().setActive(true);
    if (button) {
        button->setExpanded(true);
    }
    // Told last, once its object is active and its button expanded, so an override may rely on
    // both.
    panel->setStorePanelActive(true);
}

// Refuses a null template, a second request after input was switched off, and a store that is
// already hiding. inputEnabled is cleared only once the flow is known, so a failed lookup leaves
// the store usable.
void UIStore::loadSpecialLevel(Level* levelPrefab) {
    if (!levelPrefab || !inputEnabled || isHiding()) {
        return;
    }
    GameFlow* flow = gameFlow();
    if (!flow) {
        return;
    }
    inputEnabled = false;
    // Written to the template itself and before the transition receives it, so the flag stays set
    // on that Level afterwards.
    levelPrefab->isSpecialLevel = true;
    flow->transitionToNextLevel(true, true, levelPrefab);
}

void UIStore::handleCloseClick() {
    if (!inputEnabled || isHiding()) {
        return;
    }
    GameFlow* flow = gameFlow();
    if (!flow) {
        return;
    }
    inputEnabled = false;
    // The flow decides whether an ad is required, where loadSpecialLevel passes true; the null
    // level means that no particular level is asked for.
    flow->transitionToNextLevel(true, flow->getRequireAdWhenNavigatingToNextLevel(), nullptr);
}

void UIStore::setTitle(const std::string& text) {
    if (engine::Text* shown = title.get()) {
        shown->setText(text);
    }
}

// The store keeps one reward scene at a time and destroys it on the next call, so a caller must
// not hold the returned pointer beyond that.
engine::SceneObject* UIStore::setRewardScenePrefab(engine::SceneObject* rewardScenePrefab) {
    if (engine::SceneObject* shown = currentRewardScene.get()) {
        world().destroy(*shown);
    }
    // Cleared at once so that the early return below does not leave a reference to the destroyed
    // scene.
    currentRewardScene.reset();
    TransformUtils::setShown(rewardSceneImage.get(), false);
    // Passing null clears the scene and its picture but leaves the silhouettes alone, so a
    // silhouette shown earlier stays visible.
    if (!rewardScenePrefab) {
        return nullptr;
    }
    TransformUtils::setShown(rewardSilhouetteImage.get(), false);
    TransformUtils::setShown(rewardSilhouetteOutlineImage.get(), false);
    engine::SceneObject& scene = world().service<engine::AssetLibrary>().instantiate(
        *rewardScenePrefab, engine::Vec3(0), engine::math::kIdentity, &transform());
    currentRewardScene = &scene;
    TransformUtils::setShown(rewardSceneImage.get(), true);
    return &scene;
}

void UIStore::showRewardSilhouette(const std::string& sprite, float ratioCompleted) {
    for (engine::Image* image : {rewardSilhouetteImage.get(), rewardSilhouetteOutlineImage.get()}) {
        if (image) {
            image->sceneObject().setActive(true);
            image->setSprite(sprite);
        }
    }
    if (engine::Image* filled = rewardSilhouetteImage.get()) {
        // Only the first image is filled; the outline keeps its own fill. A ratio of 0.4 fills 0.4
        // of it, 1.3 becomes 1 and -0.2 becomes 0.
        filled->setFillAmount(std::clamp(ratioCompleted, 0.0f, 1.0f));
    }
}

// The search has to include inactive objects, since a mark that still needs switching on is
// inactive. A button without such a sprite is left as it is.
void UIStore::showExclamationMark(engine::SceneObject& button) {
    if (auto* mark = TransformUtils::find<ExclamationMarkSprite>(
            &button.transform(), kExclamationMarkSearchDepth, true)) {
        mark->sceneObject().setActive(true);
    }
}

void UIStore::describe(engine::TypeBuilder<UIStore>& type) {
    using S = UIStore;
    // The current scene, the chosen tab and the automatic claim are not registered here; they are
    // set by code at run time.
    type.field("vipStorePanel", &S::vipStorePanel)
        .field("poleDancingStorePanel", &S::poleDancingStorePanel)
        .field("lovePosesStorePanel", &S::lovePosesStorePanel)
        .field("challengesPanel", &S::challengesPanel)
        .field("coupleDancingStorePanel", &S::coupleDancingStorePanel)
        .field("vipStoreButton", &S::vipStoreButton)
        .field("poleDancingStoreButton", &S::poleDancingStoreButton)
        .field("lovePosesStoreButton", &S::lovePosesStoreButton)
        .field("challengesStoreButton", &S::challengesStoreButton)
        .field("coupleDancingStoreButton", &S::coupleDancingStoreButton)
        .field("title", &S::title)
        .field("rewardSilhouetteImage", &S::rewardSilhouetteImage)
        .field("rewardSilhouetteOutlineImage", &S::rewardSilhouetteOutlineImage)
        .field("rewardSceneImage", &S::rewardSceneImage);
    type.method("handleCloseClick", &S::handleCloseClick)
        .method("handleVIPStoreButtonClick", &S::handleVIPStoreButtonClick)
        .method("handlePoleDancingStoreButtonClick", &S::handlePoleDancingStoreButtonClick)
        .method("handleCoupleDancingStoreButtonClick", &S::handleCoupleDancingStoreButtonClick)
        .method("handleLovePosesStoreButtonClick", &S::handleLovePosesStoreButtonClick)
        .method("handleChallengesStoreButtonClick", &S::handleChallengesStoreButtonClick);
}

}  // namespace posegame
