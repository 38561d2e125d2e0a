#pragma once
// Kit component: each time it is enabled, or when a scene event calls setScale, it sets the
// local scale of `target` to `scale`. Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetTransformScale : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 scale{0};

    void setScale() {
        if (engine::Transform* scaled = KitTarget::get(target, *this, "target")) {
            scaled->setLocalScale(scale);
        }
    }

    void onEnable() override { setScale(); }

    static void describe(engine::TypeBuilder<SetTransformScale>& type) {
        type.field("target", &SetTransformScale::target)
            .field("scale", &SetTransformScale::scale)
            .method("setScale", &SetTransformScale::setScale);
    }
};

}  // namespace posegame
