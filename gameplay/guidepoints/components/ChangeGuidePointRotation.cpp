/*
 * Copies this object's world rotation to the guide point once, at start, and holds the control
 * point's world position across the turn.
 */
#include "gameplay/guidepoints/components/ChangeGuidePointRotation.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void ChangeGuidePointRotation::start() {
    IKGuidePoint* point = guidePoint.get();
    if (!point) {
        reportMissing(*this, "guidePoint");
        return;
    }
    // The position must be read before the turn, since turning a parent carries its children
    // along. Without a control point the guide point is still turned.
    engine::Transform* handle = point->controlPoint.get();
    engine::Vec3 handlePosition = handle ? handle->position() : engine::Vec3(0);
    point->transform().setRotation(transform().rotation());
    if (handle) {
        handle->setPosition(handlePosition);
    }
}

void ChangeGuidePointRotation::describe(engine::TypeBuilder<ChangeGuidePointRotation>& type) {
    type.field("guidePoint", &ChangeGuidePointRotation::guidePoint);
}

}  // namespace posegame
