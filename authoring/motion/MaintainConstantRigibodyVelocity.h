#pragma once
// Kit component: each physics step sets the velocity of the rigid body `rb` to
// `velocity`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MaintainConstantRigibodyVelocity : public engine::Component {
public:
    /// World units per second.
    engine::Vec3 velocity{0};
    engine::Ref<engine::Rigidbody> rb;

    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<MaintainConstantRigibodyVelocity>& type);
};

}  // namespace posegame
