#pragma once
// A wall prop: finds its collider (the first active one on it or below it, depth 5) at start
// and tells the top of it. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class Wall : public engine::Component {
public:
    engine::Ref<engine::Collider> collider;

    void start() override;
    /// World y of the top of the collider's box; the wall's own y without a collider.
    float getTopY() const;

    static void describe(engine::TypeBuilder<Wall>& type) {
        type.field("collider", &Wall::collider);
    }
};

}  // namespace posegame
