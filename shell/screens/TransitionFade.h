#pragma once
// A scene component of a level that runs a colour transition (the level's gameTransition, with
// this component's colour and durations) when it is enabled, and invokes its scene-wired action
// one frame into the fade. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class TransitionFade : public engine::Behaviour {
public:
    engine::Event<> action;
    engine::Color color = engine::Color::black();
    float transitionInDuration = 0.5f;
    float transitionOutDuration = 0.5f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<TransitionFade>& type);

private:
    /// Runs on the transition's object: one frame, then `fade`'s action while it lives.
    static engine::Routine invokeAction(engine::Ref<TransitionFade> fade);
};

}  // namespace posegame
