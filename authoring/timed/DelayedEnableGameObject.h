#pragma once
// Kit component: `delay` seconds after each enabling it activates `gameObject` (see
// DelayedObjectSwitch). Main thread.

#include "authoring/timed/DelayedObjectSwitch.h"

namespace posegame {

class DelayedEnableGameObject : public DelayedObjectSwitch {
public:
    DelayedEnableGameObject() : DelayedObjectSwitch(true) {}

    static void describe(engine::TypeBuilder<DelayedEnableGameObject>& type) {
        describeFields(type);
    }
};

}  // namespace posegame
