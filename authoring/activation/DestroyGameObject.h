#pragma once
// Kit component: each time it is enabled, or when a scene event calls destroy, it destroys
// `objectToDelete` (the World removes it at the end of the frame). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class DestroyGameObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objectToDelete;

    void destroy();

    void onEnable() override { destroy(); }

    static void describe(engine::TypeBuilder<DestroyGameObject>& type) {
        type.field("objectToDelete", &DestroyGameObject::objectToDelete)
            .method("destroy", &DestroyGameObject::destroy);
    }
};

}  // namespace posegame
