#pragma once
// Kit component: `delay` seconds after each enabling it enables `component`, then each of
// `additionalComponents` (see DelayedComponentSwitch). Main thread.

#include "authoring/timed/DelayedComponentSwitch.h"

namespace posegame {

class DelayedEnable : public DelayedComponentSwitch {
public:
    DelayedEnable() : DelayedComponentSwitch(true) {}

    static void describe(engine::TypeBuilder<DelayedEnable>& type) { describeFields(type); }
};

}  // namespace posegame
