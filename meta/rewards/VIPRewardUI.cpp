/*
 * Plays one visit to the VIP reward track and leaves it by one of three ways: claim, boost or
 * going on with the main levels. startScreen reads the due reward and its two percentages from
 * RewardManager, then runs a count tween, the picture's fill and a delayed no-thanks offer next to
 * each other. The ways out share `advanced`, which is tested before leaving and set before the
 * next screen or level is asked for. Callbacks that may come late hold a Ref to the screen and
 * look it up again.
 */
#include "meta/rewards/VIPRewardUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/RewardText.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace posegame {

namespace {

/// Float noise of a fraction times 100 (0.3f × 100 is a little above 30) must not round a
/// whole percentage up.
constexpr float kPercentNoise = 0.001f;

}  // namespace

void VIPRewardUI::onEnable() {
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnShowMSG("");
    }
}

void VIPRewardUI::onDisable() {
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnHideMSG("");
    }
}

engine::Routine VIPRewardUI::startScreen() {
    // ignoresTaps measures its guard time from here.
    startTimestamp = static_cast<float>(time().time());
    RewardManager* track = RewardManager::Instance.get();
    RewardDefinition* reward = track ? track->getCurrentReward() : nullptr;
    // moveOn comes after the base start has finished, so the screen has been through its normal
    // start before it is left.
    if (!reward) {
        engine::Log::error("VIPRewardUI: no reward is due; going on with the main levels");
        co_await UIManager::startScreen();
        moveOn();
        co_return;
    }
    // Kept for the count's completion and for revealRewardScene, which both run after this routine
    // has gone on.
    reward_ = reward;
    for (engine::Image* image : {rewardImage.get(), rewardImageOutline.get()}) {
        if (image) {
            image->setSprite(reward->sprite);
        }
    }
    float from = track->previousRewardPercentage / RewardManager::kFullPercentage;
    // Capped at 1, so a percentage above full fills the picture once and counts as full in each
    // `to >= 1` test.
    float to = std::min(1.0f, track->currentRewardPercentage / RewardManager::kFullPercentage);
    TransformUtils::setShown(vipSceneImage.get(), false);
    if (engine::Text* text = unlockedText.get()) {
        text->setText("");
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("Pops");
    }

    countValue_ = from;
    // The tween's functions can be called after the screen is destroyed; a Ref gives null then,
    // where a captured `this` would dangle.
    engine::Ref<VIPRewardUI> self(this);
    world()
        .service<engine::TweenManager>()
        .to([self] { return self ? self->countValue_ : 0.0f; },
            [self, to](float value) {
                if (VIPRewardUI* screen = self.get()) {
                    screen->countValue_ = value;
                    screen->showCount(value, to);
                }
            },
            to, kCountDuration)
        .setEase(engine::Ease::Linear)
        .setTarget(this)
        .onComplete([self, to] {
            VIPRewardUI* screen = self.get();
            engine::Text* text = screen ? screen->unlockedText.get() : nullptr;
            // Only a full reward swaps its percentage for its title; below that the last count
            // stays on the screen.
            if (text && to >= 1 && screen->reward_) {
                text->setText(RewardText::upperCase(screen->reward_->title));
            }
        });

    // Has to run before the ad checks below: it shows claim or boost by percentage alone, and the
    // checks then hide what has no ad ready. In the other order it would show them again.
    showButtons(to);
    startRoutine(offerNoThanksAfterDelay(to));
    startRoutine(fillPicture(from, to));

    ZORAManager* publisher = ZORAManager::instance.get();
    if (!ZORAManager::isAdReady(kClaimPlacement)) {
        TransformUtils::setShown(claimButton.get(), false);
    }
    if (!ZORAManager::isAdReady(kBoostPlacement)) {
        TransformUtils::setShown(boostPercentageButton.get(), false);
    }
    if (isOppoChannel(publisher)) {
        showPlaque(publisher, kInterstitial, true);
    }
    co_await UIManager::startScreen();
}

void VIPRewardUI::showCount(float value, float to) {
    engine::Text* text = unlockedText.get();
    if (!text) {
        return;
    }
    // Rounds up while counting, but never past the rounded target. With a target of 0.333, a value
    // of 0.123 shows 13, and the final 0.333 would round up to 34 but is held at 33.
    float shown = std::min(std::ceil(value * 100 - kPercentNoise), std::round(to * 100));
    text->setText("已解锁 " + std::to_string(static_cast<int>(shown)) + "%");
}

void VIPRewardUI::showButtons(float to) {
    bool full = to >= 1;
    TransformUtils::setShown(claimButton.get(), full);
    TransformUtils::setShown(boostPercentageButton.get(), !full && !avoidShowingPercentageBoost);
    // Hidden at first in every case; offerNoThanksAfterDelay decides whether it appears.
    TransformUtils::setShown(noThanksButton.get(), false);
}

engine::Routine VIPRewardUI::offerNoThanksAfterDelay(float to) {
    bool full = to >= 1;
    co_await engine::seconds(full ? kNoThanksDelayWhenFull : kNoThanksDelay);
    // The player may have claimed or boosted during the wait.
    if (advanced) {
        co_return;
    }
    // Full, or not yet boosted: the player gets the button. Boosted and still not full: there is
    // no offer left to make, so the screen leaves without a tap.
    if (full || !avoidShowingPercentageBoost) {
        TransformUtils::setShown(noThanksButton.get(), true);
    } else {
        moveOn();  // a boosted screen still short of 100 %: no interstitial
    }
}

engine::Routine VIPRewardUI::fillPicture(float from, float to) {
    auto& tweens = world().service<engine::TweenManager>();
    engine::Image* image = rewardImage.get();
    if (image) {
        image->setFillAmount(from);
        engine::tweens::fillAmount(tweens, *image, to, kFillDuration).setTarget(image);
    }
    if (to < 1) {
        co_return;
    }
    // At full, the fill's 1.5 s and the pulse's 2 × 0.25 s add up to 2 s, so the reward's scene
    // arrives about when the count ends.
    co_await engine::seconds(kFillDuration);
    // Looked up again, since the image may have been destroyed during the wait.
    image = rewardImage.get();
    for (engine::Image* grown : {image, rewardImageOutline.get()}) {
        if (grown) {
            tweens.sequence()
                .append(engine::tweens::scale(tweens, grown->transform(), kPulseScale, kPulseHalf))
                .append(engine::tweens::scale(tweens, grown->transform(), 1.0f, kPulseHalf))
                .setTarget(grown);
        }
    }
    if (image) {
        // A sequence of its own, so the picture blinks while it grows and shrinks.
        tweens.sequence()
            .append(engine::tweens::fade(tweens, *image, 0, kPulseHalf))
            .append(engine::tweens::fade(tweens, *image, 1, kPulseHalf))
            .setTarget(image);
    }
    co_await engine::seconds(2 * kPulseHalf);
    revealRewardScene();
}

// Runs at the end of fillPicture for a full reward. The scene is created first, then the backdrop
// fades while the picture and its outline fade to 0. A reward without a scene prefab still gets
// the sound and the fades.
void VIPRewardUI::revealRewardScene() {
    if (engine::SceneObject* scene = reward_ ? reward_->rewardScenePrefab.get() : nullptr) {
        world().service<engine::AssetLibrary>().instantiate(*scene, engine::Vec3(0),
                                                            engine::math::kIdentity, &transform());
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("ChestUnlock");
    }
    auto& tweens = world().service<engine::TweenManager>();
    if (engine::Image* backdrop = vipSceneImage.get()) {
        // startScreen hid the backdrop, so it has to be active again before its fade can be seen.
        backdrop->sceneObject().setActive(true);
        engine::tweens::fade(tweens, *backdrop, 0, kSceneFade).from().setTarget(backdrop);
    }
    for (engine::Image* image : {rewardImage.get(), rewardImageOutline.get()}) {
        if (image) {
            engine::tweens::fade(tweens, *image, 0, kSceneFade).setTarget(image);
        }
    }
}

bool VIPRewardUI::ignoresTaps() const {
    // The bound is inclusive: a tap at exactly 0.75 s is still ignored.
    return advanced || isHiding() || time().time() - startTimestamp <= kTapGuard;
}

void VIPRewardUI::handleClaimClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    if (ignoresTaps() || !publisher) {
        return;
    }
    engine::Ref<VIPRewardUI> self(this);
    publisher->OnShowAd(kClaimPlacement, [self] {
        // Reported before the screen is looked up, so a paid-out ad is reported even when the
        // screen has gone.
        ZORAManager::reportAdReward(kClaimPlacement);
        if (VIPRewardUI* screen = self.get()) {
            screen->onClaimRewarded();
        }
    });
}

void VIPRewardUI::onClaimRewarded() {
    if (engine::Button* button = claimButton.get()) {
        button->setInteractable(false);
    }
    RewardManager* track = RewardManager::Instance.get();
    GameFlow* flow = gameFlow();
    // Tested again because the ad took time: the screen may have moved on since the tap that
    // opened it.
    if (advanced || !track || !flow) {
        return;
    }
    // Read before handleClaimReward is called, so it holds the index that was current when the ad
    // paid out.
    triggeredRVForRewardIndex = track->currentRewardIndex;
    // Set before the transition, so the no-thanks routine still waiting does nothing when it
    // wakes.
    advanced = true;
    RewardDefinition* claimed = track->handleClaimReward();
    flow->transitionToNextLevel(true, true, claimed ? claimed->levelPrefab.get() : nullptr);
}

void VIPRewardUI::handleBoostClick() {
    ZORAManager* publisher = ZORAManager::instance.get();
    RewardManager* track = RewardManager::Instance.get();
    // Unlike a claim, a boost asks for a due reward before the ad is shown, so no ad plays with
    // nothing to add to.
    if (ignoresTaps() || !publisher || !track || !track->getCurrentReward()) {
        return;
    }
    engine::Ref<VIPRewardUI> self(this);
    publisher->OnShowAd(kBoostPlacement, [self] {
        ZORAManager::reportAdReward(kBoostPlacement);
        if (VIPRewardUI* screen = self.get()) {
            screen->onBoostRewarded();
        }
    });
}

void VIPRewardUI::onBoostRewarded() {
    if (engine::Button* button = boostPercentageButton.get()) {
        button->setInteractable(false);
    }
    RewardManager* track = RewardManager::Instance.get();
    GameFlow* flow = gameFlow();
    if (advanced || !track || !flow) {
        return;
    }
    advanced = true;
    track->handleBoostPercentage(kBoostPercentage);
    // The percentage is raised before the screen is opened again, so the new screen counts up to
    // the boosted value. The flow may return another kind of screen or none; then there is nothing
    // to pass on. The boost flag works through showButtons and offerNoThanksAfterDelay, so it must
    // be set before they read it.
    if (auto* again = dynamic_cast<VIPRewardUI*>(flow->showRewardUi())) {
        again->avoidShowingPercentageBoost = true;
        again->showAdOnStart = showAdOnStart;
    }
}

void VIPRewardUI::handleNoThanksClick() {
    // Needs no guard time: the button stays hidden for at least 2 s after the start.
    if (advanced || isHiding()) {
        return;
    }
    if (engine::Button* button = noThanksButton.get()) {
        button->setInteractable(false);
    }
    showPlaque(ZORAManager::instance.get(), kInterstitial, false);
    moveOn();
}

// Used by the no-thanks button, by a boosted screen that is still short and by a start without a
// reward. Without a flow it returns before setting `advanced`, so a later call can still leave the
// screen. The reward is dismissed before the next level is asked for.
void VIPRewardUI::moveOn() {
    GameFlow* flow = gameFlow();
    if (advanced || !flow) {
        return;
    }
    advanced = true;
    if (RewardManager* track = RewardManager::Instance.get()) {
        track->handleDismissReward();
    }
    flow->transitionToNextLevel(true, showAdOnStart, nullptr);
}

void VIPRewardUI::describe(engine::TypeBuilder<VIPRewardUI>& type) {
    using V = VIPRewardUI;
    type.field("rewardImage", &V::rewardImage)
        .field("rewardImageOutline", &V::rewardImageOutline)
        .field("vipSceneImage", &V::vipSceneImage)
        .field("unlockedText", &V::unlockedText)
        .field("claimButton", &V::claimButton)
        .field("boostPercentageButton", &V::boostPercentageButton)
        .field("noThanksButton", &V::noThanksButton)
        .field("showAdOnStart", &V::showAdOnStart);
    type.method("handleClaimClick", &V::handleClaimClick)
        .method("handleBoostClick", &V::handleBoostClick)
        .method("handleNoThanksClick", &V::handleNoThanksClick);
}

}  // namespace posegame
