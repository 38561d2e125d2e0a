#pragma once
// Raises `listeners` each frame, while enabled, in which a puppet behaviour has entered
// `desiredState` (also when it is already in it on the first frame watched); with
// `triggerOnlyOnce` it then disables itself. `lastState` survives disabling, so re-enabling it
// while the state is unchanged does not raise the event again. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <optional>

namespace posegame {

class TriggerEventOnPuppetState : public engine::Behaviour {
public:
    engine::Event<> listeners;
    engine::Ref<engine::PuppetBehaviour> puppet;
    engine::PuppetBehaviour::State desiredState = engine::PuppetBehaviour::State::Puppet;
    /// The state seen last frame; empty until the first frame watched.
    std::optional<engine::PuppetBehaviour::State> lastState;
    bool triggerOnlyOnce = true;

    void update() override;

    static void describe(engine::TypeBuilder<TriggerEventOnPuppetState>& type);
};

}  // namespace posegame
