/*
 * Forwards the options that only single tweens have to the store, doing nothing once the store is
 * gone.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenStore.h"

namespace engine {

Tween& Tween::setRelative(bool relative) {
    if (auto s = store()) {
        s->setRelative(id(), relative);
    }
    return *this;
}

Tween& Tween::from() {
    if (auto s = store()) {
        s->applyFrom(id());
    }
    return *this;
}

}  // namespace engine
