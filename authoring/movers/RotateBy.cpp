/*
 * Turns an object by a set of angles through KitTween::rotateBy, on start or on request.
 */
#include "authoring/movers/RotateBy.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

// Turns add up: with a duration of 0 and `angleDelta` y = 90, two calls turn the object by 180
// degrees.
void RotateBy::rotate() {
    if (engine::Transform* rotated = KitTarget::get(target, *this, "target")) {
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
