#pragma once
// Kit component: each time it is enabled it makes the rigid body kinematic or not as
// `isKinematic` says. Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetKinematic : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    bool isKinematic = false;

    void onEnable() override {
        if (engine::Rigidbody* body = KitTarget::get(rb, *this, "rb")) {
            body->setIsKinematic(isKinematic);
        }
    }

    static void describe(engine::TypeBuilder<SetKinematic>& type) {
        type.field("rb", &SetKinematic::rb).field("isKinematic", &SetKinematic::isKinematic);
    }
};

}  // namespace posegame
