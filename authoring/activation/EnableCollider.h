#pragma once
// Kit component: each time it is enabled, or when a scene event calls enableColliders, it
// enables each collider of `colliders`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class EnableCollider : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;

    void enableColliders();

    void onEnable() override { enableColliders(); }

    static void describe(engine::TypeBuilder<EnableCollider>& type) {
        type.field("colliders", &EnableCollider::colliders)
            .method("enableColliders", &EnableCollider::enableColliders);
    }
};

}  // namespace posegame
