#include "authoring/motion/RotateAround.h"

#include "engine/core/Time.h"

namespace posegame {

void RotateAround::update() {
    engine::Transform* turned = target.get();
    const engine::Transform* centre = pivot.get();
    // A zero axis has no direction to turn about (it would write NaN into the
    // transform).
    if (turned && centre && axis != engine::Vec3(0)) {
        turned->rotateAround(centre->position(), axis, angle * time().deltaTime());
    }
}

void RotateAround::describe(engine::TypeBuilder<RotateAround>& type) {
    type.field("target", &RotateAround::target)
        .field("pivot", &RotateAround::pivot)
        .field("axis", &RotateAround::axis)
        .field("angle", &RotateAround::angle);
}

}  // namespace posegame
