#pragma once
// Kit component: each enabling tweens `movedObject`'s world position by
// `moveBy` from where it is; with `disableThisRightAway` it then disables
// itself (the tween runs on). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class MoveBy : public engine::Component {
public:
    engine::Ref<engine::Transform> movedObject;
    engine::Vec3 moveBy{0};
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool disableThisRightAway = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<MoveBy>& type);
};

}  // namespace posegame
