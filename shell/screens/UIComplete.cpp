/*
 * Runs the level-complete screen: it shows the balance from before the reward, grants the coins,
 * waits, and then animates the shown number and the flying coins together. The stored balance and
 * the shown one are separate: CurrencyManager has the new total at once, while currencyCount
 * catches up through a tween. Delayed work holds weak references, since the screen or a coin can
 * be destroyed before it runs.
 */
#include "shell/screens/UIComplete.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/coins/CurrencyAnimation.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/screens/GameFlow.h"
#include "shell/utils/RandomUtils.h"

#include <memory>
#include <string>

namespace posegame {

namespace {

constexpr float kSpreadDuration = 0.25f;
constexpr float kFlyDuration = 0.75f;

void playNamed(const char* sound) {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play(sound);
    }
}

}  // namespace

engine::Routine UIComplete::startScreen() {
    co_await UIManager::startScreen();
    CurrencyManager* coins = CurrencyManager::Instance.get();
    // Read before the grant so that the count-up has the old balance to start from. Without a
    // CurrencyManager the screen shows 0 and skips both the grant and its animation.
    currencyCount = coins ? coins->getCurrencyCount() : 0;
    showCount(currencyCount);
    GameFlow* flow = game.get();
    bool loveStory = flow && flow->isLoveStoryLevel(flow->getLoadedLevel());
    if (allowAddingCurrency && !loveStory && coins) {
        // Granted before the wait, so the coins are paid even if the screen goes away during that
        // second. With a balance of 120 the manager is asked to add 50 here, while the text still
        // reads 120 until the count-up takes it to 170.
        coins->addCurrency(kLevelReward);
        co_await engine::seconds(kRewardDelay);
        animateReward();
    }
    // A love-story level skips the grant and its delay, so its title changes as soon as the base
    // start is done.
    if (engine::Text* title = titleText.get(); title && loveStory) {
        title->setText(std::string(kLoveStoryTitle));
    }
}

void UIComplete::showCount(int count) {
    if (engine::Text* text = currencyCountText.get()) {
        text->setText(std::to_string(count));
    }
}

void UIComplete::animateReward() {
    // The tween reads and writes through this weak reference: once the screen is gone the getter
    // yields 0 and the setter does nothing.
    engine::Ref<UIComplete> self(this);
    world()
        .service<engine::TweenManager>()
        .to([self] { return self ? self->currencyCount : 0; },
            [self](int value) {
                if (UIComplete* screen = self.get()) {
                    screen->currencyCount = value;
                    screen->showCount(value);
                }
            },
            currencyCount + kLevelReward, kCountDuration)
        .setTarget(engine::Ref<engine::Object>(this));
    // All 20 coins are launched in the same frame; only their random spread sets them apart.
    for (int i = 0; i < kFlyingCoins; ++i) {
        launchCoin();
    }
}

void UIComplete::launchCoin() {
    engine::RectTransform* coinTemplate = currencyEffectImage.get();
    if (!coinTemplate) {
        return;
    }
    // Each axis is drawn separately, so the coins scatter over a square of up to 250 units either
    // way around the template, not over a circle.
    engine::Vec3 spread{RandomUtils::getRange(-kCoinSpread, kCoinSpread),
                        RandomUtils::getRange(-kCoinSpread, kCoinSpread), 0};
    engine::SceneObject& copy = CurrencyAnimation::spawnCoin(coinTemplate->sceneObject(),
                                                             coinTemplate->transform().position());
    playNamed("SuddenReward");
    startRoutine(playSoundAfter(kSecondSoundDelay));

    auto& tweens = world().service<engine::TweenManager>();
    engine::Transform& coin = copy.transform();
    engine::Vec3 home = coinTemplate->transform().localPosition();
    // Positions are local, so the flight ends on the badge only if badge and coin template share
    // the same parent space. Without a badge the coin returns to where it started.
    engine::Vec3 badge =
        currencyBadgeImage ? currencyBadgeImage->transform().localPosition() : home;
    engine::Ref<engine::SceneObject> flying(&copy);
    // Spreading takes 0.25 s and the flight 0.75 s, so a coin arrives after 1 s, just as the
    // count-up of kCountDuration ends.
    tweens.sequence()
        .append(engine::tweens::localMove(tweens, coin, home + spread, kSpreadDuration)
                    .setEase(engine::Ease::OutCubic))
        .append(engine::tweens::localMove(tweens, coin, badge, kFlyDuration)
                    .setEase(engine::Ease::InOutSine))
        .appendCallback([flying] {
            // The copy belongs to this launch and is destroyed on arrival; the check covers a coin
            // that was already removed, for instance along with its parent.
            if (engine::SceneObject* object = flying.get()) {
                object->world()->destroy(*object);
            }
        });
}

engine::Routine UIComplete::playSoundAfter(float delay) {
    co_await engine::seconds(delay);
    PlaySound();
}

void UIComplete::PlaySound() {
    playNamed("applyingMore");
}

void UIComplete::describe(engine::TypeBuilder<UIComplete>& type) {
    using U = UIComplete;
    type.field("currencyBadgeImage", &U::currencyBadgeImage)
        .field("currencyEffectImage", &U::currencyEffectImage)
        .field("currencyCountText", &U::currencyCountText)
        .field("titleText", &U::titleText)
        .field("allowAddingCurrency", &U::allowAddingCurrency);
    // Registered by name, so PlaySound must keep its spelling here. The running values
    // currencyCount and showAdOnStart are not registered as fields.
    type.method("PlaySound", &U::PlaySound);
}

}  // namespace posegame
