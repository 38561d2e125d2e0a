#pragma once
// An object that flies to the top-right of the screen (a collected coin): from where it
// starts it shrinks to 0.65 and moves on screen towards 85 % of the width and 90 % of the
// height, 5 units nearer the camera, at up to 3000 pixels a second. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MoveToUiCanvasObject : public engine::Behaviour {
public:
    static constexpr float kSpeed = 3000;
    static constexpr float kEndScale = 0.65f;
    static constexpr float kScaleDuration = 0.65f;

    engine::Vec3 worldCameraPlaneNormal{0};
    /// Screen points: pixels from the lower left, and the depth from the camera.
    engine::Vec3 startScreenPosition{0};
    engine::Vec3 currentScreenPosition{0};
    engine::Vec3 endScreenPosition{0};

    void start() override;
    void update() override;

private:
    bool started_ = false;
};

}  // namespace posegame
