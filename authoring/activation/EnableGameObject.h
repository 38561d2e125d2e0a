#pragma once
// Kit component: each time it is enabled, or when a scene event calls enableGameObject, it
// activates `obj`, then each of `additionalObjects` (see GameObjectSwitch). Main thread.

#include "authoring/activation/GameObjectSwitch.h"

namespace posegame {

class EnableGameObject : public GameObjectSwitch {
public:
    EnableGameObject() : GameObjectSwitch(true) {}

    void enableGameObject() { switchObjects(); }

    static void describe(engine::TypeBuilder<EnableGameObject>& type) {
        describeFields(type);
        type.method("enableGameObject", &EnableGameObject::enableGameObject);
    }
};

}  // namespace posegame
