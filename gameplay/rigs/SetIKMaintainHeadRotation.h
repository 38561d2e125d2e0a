#pragma once
// IK scene action: when enabled, drives the head mapping's maintain-rotation weight of `ik` to
// `value`, at once when `duration` is 0, else tweened over `duration` seconds from its current
// value. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKMaintainHeadRotation : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    /// Seconds.
    float duration = 0;
    float value = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKMaintainHeadRotation>& type);
};

}  // namespace posegame
