#pragma once
// IK scene action: when enabled, makes `target` the goal transform of one effector of `ik`
// (an empty `target` clears it). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKEffectorTarget : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    engine::EffectorType effectorType = engine::EffectorType::Body;
    /// The effector of `effectorType`, filled when enabled.
    engine::Ref<engine::IkEffector> effector;
    engine::Ref<engine::Transform> target;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKEffectorTarget>& type);
};

}  // namespace posegame
