#pragma once
// Kit component: each time it is enabled, or when a scene event calls disableGameObject, it
// deactivates `obj`, then each of `additionalObjects` (see GameObjectSwitch). Main thread.

#include "authoring/activation/GameObjectSwitch.h"

namespace posegame {

class DisableGameObject : public GameObjectSwitch {
public:
    DisableGameObject() : GameObjectSwitch(false) {}

    void disableGameObject() { switchObjects(); }

    static void describe(engine::TypeBuilder<DisableGameObject>& type) {
        describeFields(type);
        type.method("disableGameObject", &DisableGameObject::disableGameObject);
    }
};

}  // namespace posegame
