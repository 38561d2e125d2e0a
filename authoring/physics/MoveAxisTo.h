#pragma once
// Kit component holding an axis, a value and a target that level templates fill
// in; it has no behaviour of its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MoveAxisTo : public engine::Component {
public:
    engine::Vec3 axis{0};
    float value = 0;
    engine::Ref<engine::Transform> target;

    static void describe(engine::TypeBuilder<MoveAxisTo>& type) {
        type.field("axis", &MoveAxisTo::axis)
            .field("value", &MoveAxisTo::value)
            .field("target", &MoveAxisTo::target);
    }
};

}  // namespace posegame
