#pragma once
// Kit component: each frame moves `target`'s world position by `moveDelta` ×
// `multiplier` units per second of scaled time; a missing target is warned once (until it is
// there again) and nothing moves. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MoveConstantly : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    /// World units per second.
    engine::Vec3 moveDelta{0};
    float multiplier = 1;

    void update() override;
    void setMultiplier(float value) { multiplier = value; }

    static void describe(engine::TypeBuilder<MoveConstantly>& type);

private:
    bool warned_ = false;
};

}  // namespace posegame
