/*
 * Fades the in-level screen in, writes the level number once at the start, and plays short
 * messages on a single reused text object. A message runs as one tween sequence, so
 * showTextMessage returns at once while the text is still animating.
 */
#include "shell/screens/UIGameplay.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/screens/GameFlow.h"

#include <algorithm>
#include <cctype>

namespace posegame {

engine::Routine UIGameplay::startScreen() {
    // The base start is not called, so this class does not look up the background image, and
    // hiding the screen later fades just its graphics. The -1 asks for a fade from transparent up
    // to each graphic's own alpha.
    fadeAllImages(transform(), -1, kShowDuration);
    engine::Text* number = levelIndexText.get();
    GameFlow* flow = game.get();
    if (number && flow) {
        number->setText(std::to_string(flow->getLevelIndex()));
    }
    co_return;
}

void UIGameplay::showTextMessage(const std::string& text) {
    engine::Text* message = textMessage.get();
    if (!message) {
        return;
    }
    std::string upper = text;
    // The characters go through unsigned char because std::toupper is undefined for negative
    // values, which bytes above 127 can be where char is signed.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    message->setText(std::move(upper));
    message->sceneObject().setActive(true);
    // Starts at scale 0 so that the elastic tween has the full pop to play, even when the previous
    // message left the scale at 1.
    message->transform().setLocalScale(engine::Vec3(0));
    auto& tweens = world().service<engine::TweenManager>();
    tweens.sequence()
        .append(engine::tweens::fade(tweens, *message, 1, 0))
        .append(engine::tweens::scale(tweens, message->transform(), 1.0f, kMessagePopDuration)
                    .setEase(engine::Ease::OutElastic))
        .appendInterval(kMessageHoldDuration)
        .append(engine::tweens::fade(tweens, *message, 0, kMessageFadeDuration));
}

void UIGameplay::describe(engine::TypeBuilder<UIGameplay>& type) {
    type.field("textMessage", &UIGameplay::textMessage)
        .field("levelIndexText", &UIGameplay::levelIndexText)
        .field("buttons", &UIGameplay::buttons);
}

}  // namespace posegame
