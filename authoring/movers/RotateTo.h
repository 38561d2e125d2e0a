#pragma once
// Kit component: each enabling tweens `rotatedObject`'s local (`localSpace`) or
// world rotation to the world rotation of `optionalTarget` or of its own
// object. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class RotateTo : public engine::Component {
public:
    engine::Ref<engine::Transform> rotatedObject;
    float duration = 0;
    engine::Ref<engine::Transform> optionalTarget;
    bool localSpace = false;
    engine::Ease ease = engine::Ease::Linear;

    void onEnable() override;

    static void describe(engine::TypeBuilder<RotateTo>& type);
};

}  // namespace posegame
