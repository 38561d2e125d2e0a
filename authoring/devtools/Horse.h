#pragma once
// Developer tester of a horse's animation state machine: while a number key 1 to 8 is held it
// sets the machine's booleans (idle, walk, trot, run, jump, attack, eat, die); jump and attack
// fall back after 0.5 s, eating after 5 s. Main thread, each frame (update).

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>

namespace posegame {

class Horse : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> horse;

    void update() override;

    static void describe(engine::TypeBuilder<Horse>& type) { type.field("horse", &Horse::horse); }

private:
    /// After `seconds`: `ending` false and `next` true.
    engine::Routine fallBack(float seconds, std::string ending, std::string next);
};

}  // namespace posegame
