/*
 * Opens the connection screen by starting separate routines: the base class's opening, a poll that
 * closes the screen once the device is online, and, when the offline challenge is on offer, a
 * delayed growth of its button. The poll and the button's click handler can each close the screen,
 * and both test isHiding() first, so whichever comes second does nothing.
 */
#include "game/ads/InternetRequiredUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"

namespace posegame {

namespace {

constexpr float kButtonDelay = 2;
constexpr float kButtonGrow = 1;

}  // namespace

engine::Routine InternetRequiredUI::startScreen() {
    startRoutine(UIManager::startScreen());
    startRoutine(closeWhenOnline());
    engine::Button* button = offlineChallengeButton.get();
    // The poll is already running at this point, so a screen without a button still closes itself.
    if (!button) {
        co_return;
    }
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    if (flags && flags->offlineChallenge && offlineChallengeLevel) {
        // Zero scale keeps the button out of sight until growButton() enlarges it.
        button->transform().setLocalScale(engine::Vec3(0));
        startRoutine(growButton());
    } else {
        button->sceneObject().setActive(false);
    }
}

engine::Routine InternetRequiredUI::closeWhenOnline() {
    while (!isHiding()) {
        co_await engine::realtimeSeconds(kCheckInterval);
        // isHiding() is tested again because a click may have closed the screen during the wait.
        if (world().service<engine::Device>().isInternetReachable() && !isHiding()) {
            hideAndDestroy();
        }
    }
}

engine::Routine InternetRequiredUI::growButton() {
    co_await engine::realtimeSeconds(kButtonDelay);
    if (engine::Button* button = offlineChallengeButton.get()) {
        // Unscaled time lets the button grow even while game time is stopped, matching the
        // real-time wait before it.
        engine::tweens::scale(world().service<engine::TweenManager>(), button->transform(),
                              engine::Vec3(1), kButtonGrow)
            .setEase(engine::Ease::OutBack)
            .setUnscaledTime();
    }
}

// Without a GameManager the click is ignored and the screen stays open.
void InternetRequiredUI::handleOfflineChallengeClick() {
    GameManager* game = GameManager::Instance.get();
    if (isHiding() || !game) {
        return;
    }
    hideAndDestroy();
    game->transitionToNextLevel(true, true, offlineChallengeLevel.get());
}

void InternetRequiredUI::describe(engine::TypeBuilder<InternetRequiredUI>& type) {
    using I = InternetRequiredUI;
    type.field("offlineChallengeButton", &I::offlineChallengeButton)
        .field("offlineChallengeLevel", &I::offlineChallengeLevel);
    type.method("handleOfflineChallengeClick", &I::handleOfflineChallengeClick);
}

}  // namespace posegame
