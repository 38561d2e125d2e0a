#pragma once
// Kit component: when it starts, destroys `target`'s rigid body if it has one
// (once per object life; gone at the end of that frame). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RemoveRigidBody : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    void start() override;

    static void describe(engine::TypeBuilder<RemoveRigidBody>& type) {
        type.field("target", &RemoveRigidBody::target);
    }
};

}  // namespace posegame
