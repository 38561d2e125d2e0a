#pragma once
// Level script: each time it is enabled, sets `plane`'s movement scale (the factor applied to
// every drag delta). Lives in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/TouchPlane.h"

namespace posegame {

class SetTouchPlaneMovementScale : public engine::Behaviour {
public:
    engine::Ref<TouchPlane> plane;
    float movementScale = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetTouchPlaneMovementScale>& type);
};

}  // namespace posegame
