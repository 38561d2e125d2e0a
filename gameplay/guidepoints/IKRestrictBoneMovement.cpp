#include "gameplay/guidepoints/IKRestrictBoneMovement.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void IKRestrictBoneMovement::start() {
    touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    if (TouchPlane* plane = touchPlane.get()) {
        engine::Ref<IKRestrictBoneMovement> self(this);
        toggleListenerId_ =
            plane->touchToggleListeners.add([self](engine::Vec3 position, bool down) {
                if (IKRestrictBoneMovement* restriction = self.get()) {
                    restriction->handleTouchToggled(position, down);
                }
            });
        moveListenerId_ =
            plane->touchMovementListeners.add([self](engine::Vec3 position, engine::Vec3 delta) {
                if (IKRestrictBoneMovement* restriction = self.get()) {
                    restriction->handleTouchMoved(position, delta);
                }
            });
        listenedPlane_ = plane;
    }
    startRoutine(snapshotAtEndOfFrame());
}

engine::Routine IKRestrictBoneMovement::snapshotAtEndOfFrame() {
    co_await engine::endOfFrame();
    auto& cache = world()
                      .createObject("Orientation Cache", &transform())
                      .addComponent<IKBoneOrientationCache>();
    cache.ik = ik;
    restrictedCache = &cache;
    for (engine::EffectorType type : restrictedTypes) {
        cache.createType(type);
    }
}

void IKRestrictBoneMovement::lateUpdate() {
    if (engine::IkBody* body = ik.get()) {
        body->effector(engine::EffectorType::Body).setPositionWeight(bodyPositionWeight);
    }
}

void IKRestrictBoneMovement::onDisable() {
    removeListeners();
}

void IKRestrictBoneMovement::removeListeners() {
    if (TouchPlane* plane = listenedPlane_.get()) {
        plane->touchToggleListeners.remove(toggleListenerId_);
        plane->touchMovementListeners.remove(moveListenerId_);
    }
    listenedPlane_.reset();
}

void IKRestrictBoneMovement::describe(engine::TypeBuilder<IKRestrictBoneMovement>& type) {
    type.field("touchPlane", &IKRestrictBoneMovement::touchPlane)
        .field("ik", &IKRestrictBoneMovement::ik)
        .field("restrictedCache", &IKRestrictBoneMovement::restrictedCache)
        .field("restrictedTypes", &IKRestrictBoneMovement::restrictedTypes)
        .field("bodyPositionWeight", &IKRestrictBoneMovement::bodyPositionWeight);
}

}  // namespace posegame
