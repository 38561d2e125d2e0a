#pragma once
// Kit component: `delay` seconds after each enabling it disables `component`, then each of
// `additionalComponents` (see DelayedComponentSwitch). Main thread.

#include "authoring/timed/DelayedComponentSwitch.h"

namespace posegame {

class DelayedDisable : public DelayedComponentSwitch {
public:
    DelayedDisable() : DelayedComponentSwitch(false) {}

    static void describe(engine::TypeBuilder<DelayedDisable>& type) { describeFields(type); }
};

}  // namespace posegame
