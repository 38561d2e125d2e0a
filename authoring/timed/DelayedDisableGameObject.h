#pragma once
// Kit component: `delay` seconds after each enabling it deactivates `gameObject` (see
// DelayedObjectSwitch). Main thread.

#include "authoring/timed/DelayedObjectSwitch.h"

namespace posegame {

class DelayedDisableGameObject : public DelayedObjectSwitch {
public:
    DelayedDisableGameObject() : DelayedObjectSwitch(false) {}

    static void describe(engine::TypeBuilder<DelayedDisableGameObject>& type) {
        describeFields(type);
    }
};

}  // namespace posegame
