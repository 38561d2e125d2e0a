/*
 * Adds mouse motion to two stored angles while the button is held and rebuilds the object's local
 * rotation from them. The lift key is tested separately, so it works without the mouse button.
 */
#include "gameplay/camera/LookCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kRightMouseButton = 1;
// Just short of 90 degrees, so the view never points straight up or down.
constexpr float kPitchLimit = 89.5f;
const engine::Vec3 kLiftedPosition{0, 3500, 0};

}  // namespace

void LookCamera::start() {
    if (auto* body = getComponent<engine::Rigidbody>()) {
        // The OR keeps the constraints the body already had.
        body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
    }
}

void LookCamera::update() {
    engine::Input& input = world().service<engine::Input>();
    if (input.mouseButton(kRightMouseButton)) {
        yaw_ += input.axis("Mouse X") * mouseSensitivityX;
        // At 88 degrees, an axis value of 0.5 with sensitivity 5 would give 90.5 and is held at
        // 89.5. Yaw has no such limit.
        rotY =
            std::clamp(rotY + input.axis("Mouse Y") * mouseSensitivityY, -kPitchLimit, kPitchLimit);
        // The minus sign turns "positive looks up" into the engine's pitch, where positive looks
        // down. Roll is set to 0.
        transform().setLocalRotation(engine::math::fromEuler({-rotY, yaw_, 0}));
    }
    if (input.key(engine::KeyCode::U)) {
        transform().setLocalPosition(kLiftedPosition);
    }
}

void LookCamera::describe(engine::TypeBuilder<LookCamera>& type) {
    type.field("speedNormal", &LookCamera::speedNormal)
        .field("speedFast", &LookCamera::speedFast)
        .field("mouseSensitivityX", &LookCamera::mouseSensitivityX)
        .field("mouseSensitivityY", &LookCamera::mouseSensitivityY)
        .field("rotY", &LookCamera::rotY);
}

}  // namespace posegame
