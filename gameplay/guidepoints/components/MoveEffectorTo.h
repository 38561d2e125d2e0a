#pragma once
// IK scene action: each time it is enabled, tweens one effector goal of `ik` to this object's
// world position over `duration` seconds (default easing). Lives in level templates.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace posegame {

class MoveEffectorTo : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    engine::EffectorType effectorType = engine::EffectorType::Body;
    /// Seconds.
    float duration = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<MoveEffectorTo>& type);

private:
    engine::Tween tween_;
};

}  // namespace posegame
