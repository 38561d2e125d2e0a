#pragma once
// Kit component: each frame turns `target` about the world position of `pivot`,
// around the world `axis`, by `angle` degrees per second of scaled time. Main
// thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RotateAround : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> pivot;
    /// A zero axis (the default) turns nothing.
    engine::Vec3 axis{0};
    /// Degrees per second.
    float angle = 0;

    void update() override;

    static void describe(engine::TypeBuilder<RotateAround>& type);
};

}  // namespace posegame
