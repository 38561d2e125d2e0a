/*
 * Resizes an object to match a reference, once, through KitTween::scaleTo.
 */
#include "authoring/movers/ScaleTo.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

void ScaleTo::start() {
    if (engine::Transform* scaled = KitTarget::get(scaledObject, *this, "scaledObject")) {
        const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
        // Local scales are used on both sides, so scaling by either object's parents is not taken
        // into account.
        KitTween::scaleTo(*scaled, reference.localScale(), duration, ease);
    }
}

void ScaleTo::describe(engine::TypeBuilder<ScaleTo>& type) {
    type.field("scaledObject", &ScaleTo::scaledObject)
        .field("optionalTarget", &ScaleTo::optionalTarget)
        .field("duration", &ScaleTo::duration)
        .field("ease", &ScaleTo::ease);
}

}  // namespace posegame
