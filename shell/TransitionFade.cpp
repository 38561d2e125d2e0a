/*
 * Starts a screen transition whenever the component is enabled and fires its action from inside
 * that transition. Enabling copies the GameManager's transition template, hands the copy this
 * component's colour and durations, and gives it a routine that invokes the action.
 */
#include "shell/TransitionFade.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "shell/GameManager.h"
#include "shell/UITransition.h"

namespace posegame {

void TransitionFade::onEnable() {
    GameManager* game = GameManager::Instance.get();
    if (!game || !game->gameTransition) {
        engine::Log::error("TransitionFade on '" + name() +
                           "': the scene has no GameManager with a gameTransition");
        return;
    }
    // The settings go to the fresh copy, not to the shared template, so two TransitionFade
    // components can use different colours. They are set before transition() is called so that it
    // starts with them.
    UITransition& transition =
        world().service<engine::AssetLibrary>().instantiate(*game->gameTransition);
    transition.color = color;
    transition.transitionInDuration = transitionInDuration;
    transition.transitionOutDuration = transitionOutDuration;
    transition.transition(invokeAction(engine::Ref<TransitionFade>(this)));
}

// Takes a Ref instead of relying on the component still being there: the routine waits a frame,
// and if the component is destroyed by then, the Ref yields null and the action is skipped.
engine::Routine TransitionFade::invokeAction(engine::Ref<TransitionFade> fade) {
    co_await engine::nextFrame();
    if (TransitionFade* self = fade.get()) {
        self->action.invoke();
    }
}

void TransitionFade::describe(engine::TypeBuilder<TransitionFade>& type) {
    using T = TransitionFade;
    type.field("action", &T::action)
        .field("color", &T::color)
        .field("transitionInDuration", &T::transitionInDuration)
        .field("transitionOutDuration", &T::transitionOutDuration);
}

}  // namespace posegame
