#pragma once
// What EnableGameObject and DisableGameObject share: each time the component is enabled, or
// through its operation, it sets `obj`, then each of `additionalObjects`, active or inactive,
// then disables itself when asked to (so that enabling it again repeats the work). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class GameObjectSwitch : public engine::Component {
public:
    engine::Ref<engine::SceneObject> obj;
    bool autoDistableThisComponentRightAfterBecomingEnabled = false;
    std::vector<engine::Ref<engine::SceneObject>> additionalObjects;

    void onEnable() override { switchObjects(); }

protected:
    explicit GameObjectSwitch(bool activates) : activates_(activates) {}

    void switchObjects();

    template <class T>
    static void describeFields(engine::TypeBuilder<T>& type) {
        type.field("obj", &GameObjectSwitch::obj)
            .field("autoDistableThisComponentRightAfterBecomingEnabled",
                   &GameObjectSwitch::autoDistableThisComponentRightAfterBecomingEnabled)
            .field("additionalObjects", &GameObjectSwitch::additionalObjects);
    }

private:
    bool activates_;
};

}  // namespace posegame
