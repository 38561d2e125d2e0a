#pragma once
// Kit component: when it starts, hinges the object of `primaryRb` to
// `connectedRb` (to the world when that is empty), once per object life. Main
// thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AttachHingeJointWhenClose : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> primaryRb;
    engine::Ref<engine::Rigidbody> connectedRb;

    void start() override;

    static void describe(engine::TypeBuilder<AttachHingeJointWhenClose>& type) {
        using T = AttachHingeJointWhenClose;
        type.field("primaryRb", &T::primaryRb).field("connectedRb", &T::connectedRb);
    }
};

}  // namespace posegame
