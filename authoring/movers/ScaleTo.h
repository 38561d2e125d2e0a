#pragma once
// Kit component: once, when it starts, tweens `scaledObject`'s local scale to
// the local scale of `optionalTarget` or of its own object. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class ScaleTo : public engine::Component {
public:
    engine::Ref<engine::Transform> scaledObject;
    engine::Ref<engine::Transform> optionalTarget;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

    void start() override;

    static void describe(engine::TypeBuilder<ScaleTo>& type);
};

}  // namespace posegame
