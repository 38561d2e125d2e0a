/*
 * Draws one animator from a list and sets the configured trigger on it, published as a method so
 * that scene content can call it.
 */
#include "authoring/animation/PlayCharacterAnimation.h"

#include "shell/utils/RandomUtils.h"

namespace posegame {

void PlayCharacterAnimation::Button_PlayOnPurchasedAnimation() {
    // An empty list offers no index to draw.
    if (characterAnimators.empty()) {
        return;
    }
    int chosen = RandomUtils::getRange(0, static_cast<int>(characterAnimators.size()));
    // When the drawn entry is unset the press has no effect; no second draw is made.
    if (engine::Animator* machine = characterAnimators[static_cast<size_t>(chosen)].get()) {
        machine->setTrigger(onPurchasedTrigger);
    }
}

void PlayCharacterAnimation::describe(engine::TypeBuilder<PlayCharacterAnimation>& type) {
    using T = PlayCharacterAnimation;
    type.field("characterAnimators", &T::characterAnimators)
        .field("onPurchasedTrigger", &T::onPurchasedTrigger)
        .method("Button_PlayOnPurchasedAnimation", &T::Button_PlayOnPurchasedAnimation);
}

}  // namespace posegame
