/*
 * Records a local position at start and writes it back in every late update, overriding what
 * earlier phases did to it; rotation and scale are left alone.
 */
#include "gameplay/guidepoints/components/LimbStretchHack.h"

#include "engine/core/Transform.h"

namespace posegame {

void LimbStretchHack::start() {
    startPosition = transform().localPosition();
}

void LimbStretchHack::lateUpdate() {
    transform().setLocalPosition(startPosition);
}

void LimbStretchHack::describe(engine::TypeBuilder<LimbStretchHack>& type) {
    type.field("startPosition", &LimbStretchHack::startPosition);
}

}  // namespace posegame
