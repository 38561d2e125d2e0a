#pragma once
// Kit component: each enabling adds `force` with `forceMode` to a rigid body:
// `target`'s when a target is set, else `rb`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ApplyForce : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    /// When set, its rigid body replaces `rb` on each enabling.
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 force{0};
    engine::ForceMode forceMode = engine::ForceMode::Force;

    void onEnable() override;

    static void describe(engine::TypeBuilder<ApplyForce>& type) {
        using T = ApplyForce;
        type.field("rb", &T::rb)
            .field("target", &T::target)
            .field("force", &T::force)
            .field("forceMode", &T::forceMode);
    }
};

}  // namespace posegame
