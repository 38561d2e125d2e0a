#pragma once
// Camera action: on its first frame, tweens the main camera's background colour to `color`.
// Placed in a level's hierarchy. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetCameraColor : public engine::Behaviour {
public:
    engine::Color color;
    /// Seconds.
    float duration = 0.5f;

    void start() override;

    static void describe(engine::TypeBuilder<SetCameraColor>& type);
};

}  // namespace posegame
