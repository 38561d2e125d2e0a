#pragma once
// Kit component: deactivates `objectToDisable` once, when the component starts (so once per
// life of its object). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class DisableObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objectToDisable;

    void start() override;

    static void describe(engine::TypeBuilder<DisableObject>& type) {
        type.field("objectToDisable", &DisableObject::objectToDisable);
    }
};

}  // namespace posegame
