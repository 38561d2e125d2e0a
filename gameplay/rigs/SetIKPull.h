#pragma once
// IK scene action: when enabled, sets the pull of one limb chain of `ik` to `pull` at once.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKPull : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    engine::IkChainType chainType = engine::IkChainType::LeftArm;
    /// 0..1 (the chain clamps it).
    float pull = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKPull>& type);
};

}  // namespace posegame
