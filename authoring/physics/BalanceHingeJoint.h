#pragma once
// Kit component: keeps a hinge upright by turning its motor towards the upright
// side each physics step: positive target velocity while the object leans to
// negative z angles, negative while it leans to positive ones. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BalanceHingeJoint : public engine::Component {
public:
    /// The hinge on its own object, found at start.
    engine::Ref<engine::HingeJoint> joint;
    /// Degrees per second; the motor's absolute target velocity at start.
    float targetVelocityMagnitude = 0;

    void start() override;
    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<BalanceHingeJoint>& type) {
        using T = BalanceHingeJoint;
        type.field("joint", &T::joint)
            .field("targetVelocityMagnitude", &T::targetVelocityMagnitude);
    }
};

}  // namespace posegame
