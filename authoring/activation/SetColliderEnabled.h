#pragma once
// Kit component: each time it is enabled, sets the enabled flag of `collider` to
// `shouldEnable`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetColliderEnabled : public engine::Component {
public:
    engine::Ref<engine::Collider> collider;
    bool shouldEnable = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetColliderEnabled>& type) {
        type.field("collider", &SetColliderEnabled::collider)
            .field("shouldEnable", &SetColliderEnabled::shouldEnable);
    }
};

}  // namespace posegame
