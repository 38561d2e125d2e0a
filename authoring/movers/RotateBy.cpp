#include "authoring/movers/RotateBy.h"

#include "authoring/movers/KitTween.h"

namespace posegame {

void RotateBy::rotate() {
    if (engine::Transform* rotated = target.get()) {
        KitTween::rotateBy(*rotated, angleDelta, localSpace, duration, ease);
    }
}

void RotateBy::describe(engine::TypeBuilder<RotateBy>& type) {
    type.field("target", &RotateBy::target)
        .field("angleDelta", &RotateBy::angleDelta)
        .field("duration", &RotateBy::duration)
        .field("ease", &RotateBy::ease)
        .field("localSpace", &RotateBy::localSpace);
    type.method("rotate", &RotateBy::rotate);
}

}  // namespace posegame
