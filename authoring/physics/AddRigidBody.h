#pragma once
// Kit component: when it starts, gives `target` a rigid body (once per object
// life; an object that already has one keeps it). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AddRigidBody : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    void start() override;

    static void describe(engine::TypeBuilder<AddRigidBody>& type) {
        type.field("target", &AddRigidBody::target);
    }
};

}  // namespace posegame
