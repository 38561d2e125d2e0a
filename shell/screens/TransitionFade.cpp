/*
 * On being enabled, copies the transition template of the level this component lies in, hands it
 * its colour and durations, and starts it with a routine that fires the action. The transition
 * carries the routine, so this component may disappear before the routine resumes.
 */
#include "shell/screens/TransitionFade.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "shell/level/Level.h"
#include "shell/screens/UITransition.h"

namespace posegame {

void TransitionFade::onEnable() {
    Level* level = Level::of(*this);
    if (!level || !level->gameTransition) {
        engine::Log::error("TransitionFade on '" + name() +
                           "': it lies in no loaded level with a gameTransition");
        return;
    }
    UITransition& transition =
        world().service<engine::AssetLibrary>().instantiate(*level->gameTransition);
    // The colour and both durations are set before transition() is called, so the run starts with
    // this component's values and not the template's.
    transition.color = color;
    transition.transitionInDuration = transitionInDuration;
    transition.transitionOutDuration = transitionOutDuration;
    transition.transition(invokeAction(engine::Ref<TransitionFade>(this)));
}

engine::Routine TransitionFade::invokeAction(engine::Ref<TransitionFade> fade) {
    co_await engine::nextFrame();
    // Looked up again after the wait, because the component may have been destroyed during that
    // frame; the action is then dropped.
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
