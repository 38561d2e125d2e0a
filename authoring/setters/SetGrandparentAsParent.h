#pragma once
// Kit component: each time it is enabled it moves `optionalTransform` (or its own object when
// that is empty) under the ancestor `grandCount` + 1 levels up (1: the grandparent), keeping
// its world placement; when the chain of parents ends before, nothing moves. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetGrandparentAsParent : public engine::Component {
public:
    engine::Ref<engine::Transform> optionalTransform;
    /// 1: the grandparent, 2: its parent, ...; 0 keeps the parent.
    int grandCount = 1;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetGrandparentAsParent>& type) {
        type.field("optionalTransform", &SetGrandparentAsParent::optionalTransform)
            .field("grandCount", &SetGrandparentAsParent::grandCount);
    }
};

}  // namespace posegame
