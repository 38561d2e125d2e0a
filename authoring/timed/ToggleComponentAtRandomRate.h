#pragma once
// Kit component: while enabled, inverts the enabled flag of `component` again and again, each
// time after a random wait between `randomMinRangeDelay` and `randomMaxRangeDelay` seconds of
// scaled time (RandomUtils). Disabling it stops the waits. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class ToggleComponentAtRandomRate : public engine::Behaviour {
public:
    engine::Ref<engine::Component> component;
    float randomMinRangeDelay = 0;
    float randomMaxRangeDelay = 0;

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }

    static void describe(engine::TypeBuilder<ToggleComponentAtRandomRate>& type);

private:
    engine::Routine toggleForever();
};

}  // namespace posegame
