#pragma once
// A spinning wheel: while `isRotating`, turns about its own axes by `rotateDirection` ×
// `rotateSpeed` degrees per second of scaled time. Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class WheelController : public engine::Component {
public:
    /// Degrees per unit of speed about each local axis.
    engine::Vec3 rotateDirection{0};
    float rotateSpeed = 0;
    bool isRotating = false;

    void update() override;

    static void describe(engine::TypeBuilder<WheelController>& type);
};

}  // namespace posegame
