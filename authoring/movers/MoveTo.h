#pragma once
// Kit component: each enabling tweens `movedObject` to the position (and, with
// `rotate`, the rotation) of `optionalTarget` or of its own object, keeping the
// tweens so that disabling with `killTweenOnDisable` stops them where they are.
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace posegame {

class MoveTo : public engine::Component {
public:
    engine::Ref<engine::Transform> movedObject;
    /// The reference whose position is the goal; its own object when empty.
    engine::Ref<engine::Transform> optionalTarget;
    float duration = 1;
    /// Also tween to the reference's world rotation (default easing).
    bool rotate = false;
    engine::Ease ease = engine::Ease::Linear;
    /// Tween local values; the reference's world position and rotation are then
    /// used as local.
    bool localSpace = false;
    /// The running tweens of every enabling since the last killTween.
    std::vector<engine::Tween> tweens;
    /// Axes on which the moved object keeps its own value.
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    /// Multiplies the goal position per axis.
    engine::Vec3 multiplier{1};
    bool killTweenOnDisable = true;

    void onEnable() override;
    void onDisable() override;
    /// Stops every kept tween where it is and empties the list.
    void killTween();

    static void describe(engine::TypeBuilder<MoveTo>& type);
};

}  // namespace posegame
