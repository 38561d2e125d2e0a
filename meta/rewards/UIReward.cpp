/*
 * Turns the player's level number into a place between two unlock thresholds and shows it as a
 * partly filled reward picture. startScreen writes the day text, gets the thresholds from
 * standingAt and hands them to showReward, which picks the sprites and starts fillTowards; pulse
 * follows when the fill ends full. The sprite and message lists run parallel to the thresholds and
 * share one index.
 */
#include "meta/rewards/UIReward.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/rewards/RewardText.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

int UIReward::playerLevel() const {
    const GameFlow* flow = game.get();
    // Without a game flow the screen acts as if on level 1.
    return flow ? flow->getLevelIndex() : 1;
}

bool UIReward::isNextRewardAvailable() const {
    // The empty test has to come first, since back() on an empty vector is undefined.
    return !unlockLevelIndexes.empty() && playerLevel() < unlockLevelIndexes.back();
}

UIReward::Standing UIReward::standingAt(int level) const {
    Standing standing;
    if (unlockLevelIndexes.empty()) {
        return standing;
    }
    standing.next = unlockLevelIndexes.front();
    // Each threshold reached overwrites the one before, so the last one reached wins; this needs
    // ascending order. With {3, 7, 12} and level 8 the result is previous 7, next 12, index 2. At
    // level 12 next keeps the 12 set by the step before, so the difference is 0.
    for (std::size_t i = 0; i < unlockLevelIndexes.size(); ++i) {
        if (level < unlockLevelIndexes[i]) {
            continue;
        }
        standing.previous = unlockLevelIndexes[i];
        if (i + 1 < unlockLevelIndexes.size()) {
            standing.index = i + 1;
            standing.next = unlockLevelIndexes[i + 1];
        }
    }
    return standing;
}

engine::Routine UIReward::startScreen() {
    int level = playerLevel();
    if (engine::Text* text = levelText.get()) {
        text->setText("Day " + std::to_string(level));
    }
    Standing standing = standingAt(level);
    // The difference is 0 past the last threshold and -1 for an empty list (next 0, previous 1);
    // both hide the picture, and showReward never divides by zero.
    if (standing.next - standing.previous <= 0) {
        for (const engine::Ref<engine::Image>& image : {rewardImage, rewardImageOutline}) {
            if (engine::Image* shown = image.get()) {
                shown->sceneObject().setActive(false);
            }
        }
    } else {
        showReward(standing, level);
    }
    co_await UIManager::startScreen();
}

void UIReward::showReward(const Standing& standing, int level) {
    const std::size_t k = standing.index;
    // Each list is checked for its own length, so a short one leaves that element as the template
    // has it.
    if (engine::Image* outline = rewardImageOutline.get();
        outline && k < rewardOutlineSprites.size()) {
        outline->setSprite(rewardOutlineSprites[k]);
    }
    if (engine::Text* text = unlockedText.get(); text && k < unlockMessages.size()) {
        text->setText(RewardText::upperCase(unlockMessages[k]));
    }
    engine::Image* image = rewardImage.get();
    if (!image) {
        return;
    }
    if (k < rewardSprites.size()) {
        image->setSprite(rewardSprites[k]);
    }
    auto span = static_cast<float>(standing.next - standing.previous);
    // Starts at the progress made before this level and moves one level on. Between 7 and 12,
    // level 8 goes from 1/5 to 2/5; level 11 goes from 4/5 to 5/5, which is exactly 1 and brings
    // the pulse.
    image->setFillAmount(static_cast<float>(level - standing.previous) / span);
    startRoutine(fillTowards(static_cast<float>(level - standing.previous + 1) / span));
}

engine::Routine UIReward::fillTowards(float end) {
    co_await engine::seconds(kFillDelay);
    // Looked up after the wait, because the image may have gone in the meantime.
    engine::Image* image = rewardImage.get();
    if (!image) {
        co_return;
    }
    engine::tweens::fillAmount(world().service<engine::TweenManager>(), *image, end, kFillDuration)
        .setTarget(image);
    if (end < 1) {
        co_return;
    }
    // The tween runs by itself, so this wait is what puts the pulse after the fill.
    co_await engine::seconds(kFillDuration);
    pulse();
}

void UIReward::pulse() {
    auto& tweens = world().service<engine::TweenManager>();
    engine::Image* image = rewardImage.get();
    engine::Image* outline = rewardImageOutline.get();
    // Every sequence here is separate, so the scaling and the fade below run side by side.
    for (engine::Image* grown : {image, outline}) {
        if (grown) {
            tweens.sequence()
                .append(engine::tweens::scale(tweens, grown->transform(), kPulseScale, kPulseHalf))
                .append(engine::tweens::scale(tweens, grown->transform(), 1.0f, kPulseHalf));
        }
    }
    if (image) {
        tweens.sequence()
            .append(engine::tweens::fade(tweens, *image, 0, kPulseHalf))
            .append(engine::tweens::fade(tweens, *image, 1, kPulseHalf));
    }
    if (engine::Text* text = unlockedText.get()) {
        text->setAlpha(0);
        engine::tweens::fade(tweens, *text, 1, kPulseHalf).setTarget(text);
    }
}

void UIReward::describe(engine::TypeBuilder<UIReward>& type) {
    using U = UIReward;
    type.field("rewardSprites", &U::rewardSprites)
        .field("rewardOutlineSprites", &U::rewardOutlineSprites)
        .field("unlockLevelIndexes", &U::unlockLevelIndexes)
        .field("unlockMessages", &U::unlockMessages)
        .field("rewardImage", &U::rewardImage)
        .field("rewardImageOutline", &U::rewardImageOutline)
        .field("unlockedText", &U::unlockedText)
        .field("levelText", &U::levelText);
}

}  // namespace posegame
