/*
 * Turns the position of a moving arrow into a coin factor and pays it out on a click. awake starts
 * the tween that moves the arrow, update reads the arrow's x back and stores its zone, and a claim
 * multiplies the plain amount by that zone's factor. Both clicks add the coins to the
 * CurrencyManager first and then meet in advance, which plays the effects and lets the screen
 * continue. inputEnabled and advanced together keep a second click from paying again.
 */
#include "meta/screens/CurrencyMultiplier.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "meta/screens/BlendShapeCompleteUI.h"
#include "shell/coins/CurrencyAnimation.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/coins/CurrencyPanel.h"
#include "shell/utils/TransformUtils.h"
#include "shell/utils/UIUtils.h"

#include <cmath>
#include <memory>
#include <string>

namespace posegame {

namespace {

// Part of the bar's half width that the arrow covers, so it turns short of the edge: a bar 500
// wide gives 0.9 * 500 / 2 = 225 units to each side.
constexpr float kSweepShare = 0.9f;
constexpr int kClaimTextDepth = 5;
constexpr float kDimmedAlpha = 0.5f;
constexpr float kCountShare = 0.8f;
constexpr float kProgressFillDuration = 0.25f;
constexpr int kEditorCoins = 100;

}  // namespace

void CurrencyMultiplier::awake() {
    ui = TransformUtils::findParent<BlendShapeCompleteUI>(&transform(), false);
    if (engine::Button* claim = claimButton.get()) {
        claimButtonText =
            TransformUtils::find<engine::Text>(&claim->transform(), kClaimTextDepth, true);
    }
    // Needs `ui`, so the search for the screen has to come first.
    liftScreenButtons();
    startSweep();
}

// Adds to the current position instead of setting a fixed one, so every further call would raise
// the buttons by another kButtonLift; awake is the one caller.
void CurrencyMultiplier::liftScreenButtons() {
    BlendShapeCompleteUI* screen = ui.get();
    if (!screen) {
        return;
    }
    for (engine::Button* button : {screen->storyButton.get(), screen->storeButton.get()}) {
        if (auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr) {
            rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2(0, kButtonLift));
        }
    }
}

// One loop goes to the right end, across to the left end and back to 0, in 0.75 + 1.5 + 0.75 = 3
// seconds. The long leg has twice the distance and twice the time, so with linear easing the speed
// stays even, and ending at 0 lets an arrow that starts in the middle repeat without a jump.
void CurrencyMultiplier::startSweep() {
    engine::RectTransform* bar = getComponent<engine::RectTransform>();
    engine::RectTransform* pointer = arrow.get();
    if (!bar || !pointer) {
        return;
    }
    float half = kSweepShare * bar->rect().width() / 2;
    auto& tweens = world().service<engine::TweenManager>();
    arrowTween = tweens.sequence();
    arrowTween
        .append(engine::tweens::anchorPosX(tweens, *pointer, half, kHalfSweep)
                    .setEase(engine::Ease::Linear))
        .append(engine::tweens::anchorPosX(tweens, *pointer, -half, 2 * kHalfSweep)
                    .setEase(engine::Ease::Linear))
        .append(engine::tweens::anchorPosX(tweens, *pointer, 0, kHalfSweep)
                    .setEase(engine::Ease::Linear))
        .setLoops(-1)
        .setTarget(engine::Ref<engine::Object>(pointer));
}

// The limits are inclusive and must rise from offset4x to offset2x. With the defaults, x = -100
// lies beyond 55 but within 125, so outward is 1 and the left side makes it zone 4, factor 4; x =
// 200 is past 180 and gives zone 3, factor 2.
int CurrencyMultiplier::zoneIndexAt(float x) const {
    float distance = std::abs(x);
    if (distance <= offset4x) {
        return 0;
    }
    int outward = distance <= offset3x ? 1 : distance <= offset2x ? 2 : 3;
    return x > 0 ? outward : outward + 3;
}

// The fallback of 1 covers the index -1 held before the first update, so a claim that early pays
// the plain amount.
int CurrencyMultiplier::multiplierOf(int index) {
    constexpr int kFactors[kZoneCount] = {5, 4, 3, 2, 4, 3, 2};
    return index >= 0 && index < kZoneCount ? kFactors[index] : 1;
}

void CurrencyMultiplier::update() {
    engine::RectTransform* pointer = arrow.get();
    if (!pointer) {
        return;
    }
    int index = zoneIndexAt(pointer->anchoredPosition().x);
    // Texts are rewritten only on a change of zone. The initial -1 matches no zone, so the first
    // update with an arrow always draws.
    if (index != currentMulitplierIndex) {
        showZone(index);
    }
}

void CurrencyMultiplier::showZone(int index) {
    // Stored before the label is built, because getCurrentMultiplier reads it: zone 1 with the
    // default 50 coins shows 4 * 50 = 200.
    currentMulitplierIndex = index;
    for (size_t i = 0; i < multiplierTexts.size(); ++i) {
        if (engine::Text* text = multiplierTexts[i].get()) {
            text->setColor(
                engine::Color::white().withAlpha(static_cast<int>(i) == index ? 1 : kDimmedAlpha));
        }
    }
    if (engine::Text* label = claimButtonText.get()) {
        label->setText("Get\n" + std::to_string(getCurrentMultiplier() *
                                                defaultCurrencyAmountForLevelCompletion));
    }
}

void CurrencyMultiplier::handleClaimMultiplierClick() {
    if (!inputEnabled || advanced) {
        return;
    }
    inputEnabled = false;
    arrowTween.kill();
    // Uses the zone stored by the last update, the same one the claim label was built from, so the
    // sum paid is the sum shown.
    int granted = getCurrentMultiplier() * defaultCurrencyAmountForLevelCompletion;
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        // The balance grows before any animation starts, so the payout does not depend on the
        // effects being set up or finishing.
        coins->addCurrency(granted);
    }
    advance(granted, kClaimDuration);
}

void CurrencyMultiplier::handleNoThanksClick() {
    if (!inputEnabled || advanced) {
        return;
    }
    inputEnabled = false;
    int granted = defaultCurrencyAmountForLevelCompletion;
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        coins->addCurrency(granted);
    }
    advance(granted, kNoThanksDuration);
    UIUtils::disableButtons({noThanksButton.get()});
}

void CurrencyMultiplier::advance(int added, float duration) {
    if (advanced) {
        return;
    }
    advanced = true;
    auto& tweens = world().service<engine::TweenManager>();
    // The tween's getter and setter go through a Ref, as the provider may disappear while it runs;
    // a missing one reads as 1, the end value.
    if (CustomValueProgressProvider* provider = progressProvider.get()) {
        engine::Ref<CustomValueProgressProvider> target(provider);
        tweens
            .to([target] { return target ? target->progress : 1.0f; },
                [target](float value) {
                    if (CustomValueProgressProvider* p = target.get()) {
                        p->progress = value;
                    }
                },
                1.0f, kProgressFillDuration)
            .setEase(engine::Ease::OutSine)
            .setTarget(engine::Ref<engine::Object>(provider));
    }
    if (CurrencyAnimation* animation = currencyAnimation.get()) {
        animation->duration = duration;
    }
    flyCoins(claimButton.get(), added);
    CurrencyPanel* panel = ui ? ui->currencyPanel.get() : nullptr;
    const CurrencyManager* coins = CurrencyManager::Instance.get();
    if (panel && coins) {
        // The balance already contains the new coins, so the count has to start at balance minus
        // `added`: 300 coins and a claim of 200 count from 300 to 500. Periodic updating is
        // switched off first, which leaves the number to animateCount.
        panel->updatePeriodically = false;
        panel->animateCount(kCountShare * duration, coins->getCurrencyCount() - added,
                            coins->getCurrencyCount());
    }
    // Waits exactly as long as the count runs, which is shorter than the coins' flight.
    startRoutine(continueAfter(kCountShare * duration));
}

void CurrencyMultiplier::flyCoins(const engine::Button* from, int count) {
    CurrencyAnimation* animation = currencyAnimation.get();
    CurrencyPanel* panel = ui ? ui->currencyPanel.get() : nullptr;
    if (animation && panel && from) {
        animation->animateCurrency(from->transform(), panel->transform(), count);
    }
}

engine::Routine CurrencyMultiplier::continueAfter(float seconds) {
    co_await engine::seconds(seconds);
    // The screen is looked up again after the wait, since it may have been destroyed meanwhile.
    if (BlendShapeCompleteUI* screen = ui.get()) {
        screen->handleAdvanceLevelClick();
    }
}

// Plays the flight alone; the balance and the `advanced` flag stay untouched.
void CurrencyMultiplier::generate() {
    flyCoins(noThanksButton.get(), kEditorCoins);
}

void CurrencyMultiplier::describe(engine::TypeBuilder<CurrencyMultiplier>& type) {
    using C = CurrencyMultiplier;
    type.field("arrow", &C::arrow)
        .field("currencyAnimation", &C::currencyAnimation)
        .field("claimButton", &C::claimButton)
        .field("noThanksButton", &C::noThanksButton)
        .field("multiplierTexts", &C::multiplierTexts)
        .field("offset4x", &C::offset4x)
        .field("offset3x", &C::offset3x)
        .field("offset2x", &C::offset2x)
        .field("defaultCurrencyAmountForLevelCompletion",
               &C::defaultCurrencyAmountForLevelCompletion)
        .field("progressProvider", &C::progressProvider);
    type.method("handleClaimMultiplierClick", &C::handleClaimMultiplierClick)
        .method("handleNoThanksClick", &C::handleNoThanksClick);
}

}  // namespace posegame
