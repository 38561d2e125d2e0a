/*
 * Turns an object to match a reference's rotation, sampled once at enabling.
 */
#include "authoring/movers/RotateTo.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

void RotateTo::onEnable() {
    if (engine::Transform* rotated = KitTarget::get(rotatedObject, *this, "rotatedObject")) {
        const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
        // The world rotation is passed in both modes. With `localSpace`, a reference at 30 degrees
        // about y and a parent at 90, the object ends at 120 in the world.
        KitTween::rotateTo(*rotated, reference.rotation(), localSpace, duration, ease);
    }
}

void RotateTo::describe(engine::TypeBuilder<RotateTo>& type) {
    type.field("rotatedObject", &RotateTo::rotatedObject)
        .field("duration", &RotateTo::duration)
        .field("optionalTarget", &RotateTo::optionalTarget)
        .field("localSpace", &RotateTo::localSpace)
        .field("ease", &RotateTo::ease);
}

}  // namespace posegame
