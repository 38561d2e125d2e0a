/*
 * Reports a failed level when enabled, adapts the screen to that level as it starts, then waits
 * for a way out. A skip runs from handleSkipButtonClicked through the ad's answer in
 * onSkipRewarded to handleRewardGranted, while handleExitClick goes to the GameFlow directly. Both
 * ends pass the same gate, inputEnabled and not hiding, and clear inputEnabled before they call
 * the flow, so whichever comes first shuts out the other.
 */
#include "meta/screens/BlendShapeGameOverUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/screens/FailUICustomization.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/level/Level.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

void BlendShapeGameOverUI::onEnable() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (publisher) {
        publisher->OnTjLevelFail();
        publisher->ShowAdBanner();
    }
    engine::Button* skip = skipButton.get();
    if (skip && !ZORAManager::isAdReady(kSkipPlacement)) {
        skip->sceneObject().setActive(false);
    }
}

// Without a loaded level the exit panel is hidden and no customisation runs, but the sound and the
// base start still follow.
engine::Routine BlendShapeGameOverUI::startScreen() {
    GameFlow* flow = game.get();
    Level* level = flow ? flow->getLoadedLevel() : nullptr;
    if (engine::SceneObject* exit = exitButtonPanel.get()) {
        exit->setActive(level && level->isSpecialLevel);
    }
    if (auto* customization = level ? level->getComponent<FailUICustomization>() : nullptr) {
        customization->customize(*this);
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("Fail");
    }
    co_await UIManager::startScreen();
}

void BlendShapeGameOverUI::handleSkipButtonClicked() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (!inputEnabled || isHiding() || !publisher || skipRequested_) {
        return;
    }
    // Set before the request: if the ad fails while OnShowAd is still running, the callback's
    // reset must not be overwritten afterwards, or the button would stay dead.
    skipRequested_ = true;
    // The callbacks hold a Ref instead of `this`, because the screen may be gone by the time the
    // ad answers.
    engine::Ref<BlendShapeGameOverUI> self(this);
    publisher->OnShowAd(
        kSkipPlacement, [self] { onSkipRewarded(self); },
        [self] {
            if (BlendShapeGameOverUI* screen = self.get()) {
                screen->skipRequested_ = false;  // unpaid: the button may ask again
            }
        });
}

void BlendShapeGameOverUI::onSkipRewarded(engine::Ref<BlendShapeGameOverUI> screen) {
    // Reported ahead of the null check, so a paid-out ad is counted even when the screen no longer
    // exists.
    ZORAManager::reportAdReward(kSkipPlacement);
    BlendShapeGameOverUI* self = screen.get();
    if (!self) {
        return;
    }
    if (engine::Button* skip = self->skipButton.get()) {
        skip->setInteractable(false);
    }
    self->handleRewardGranted();
}

void BlendShapeGameOverUI::handleRewardGranted() {
    GameFlow* flow = inputEnabled && !isHiding() ? gameFlow() : nullptr;
    if (!flow) {
        return;
    }
    inputEnabled = false;
    flow->handleLevelSkipped();
    flow->handleAdvanceLevel(true, true, false, false);
}

void BlendShapeGameOverUI::handleExitClick() {
    GameFlow* flow = inputEnabled && !isHiding() ? gameFlow() : nullptr;
    if (!flow) {
        return;
    }
    inputEnabled = false;
    flow->transitionToNextLevel(true, true, nullptr);
}

void BlendShapeGameOverUI::describe(engine::TypeBuilder<BlendShapeGameOverUI>& type) {
    using B = BlendShapeGameOverUI;
    type.field("skipButton", &B::skipButton)
        .field("exitButtonPanel", &B::exitButtonPanel)
        .field("titleText", &B::titleText);
    type.method("handleSkipButtonClicked", &B::handleSkipButtonClicked)
        .method("handleRewardGranted", &B::handleRewardGranted)
        .method("handleExitClick", &B::handleExitClick);
}

}  // namespace posegame
