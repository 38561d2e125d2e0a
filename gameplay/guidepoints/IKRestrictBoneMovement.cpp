/*
 * Connects the touch plane's two signals to the overridable touch handlers and takes the bone
 * snapshots once the first frame has ended. start finds the plane, connects and launches the
 * routine, so restrictedCache is not filled in until that routine resumes. The body weight is
 * rewritten in lateUpdate, independently of touches and snapshots.
 */
#include "gameplay/guidepoints/IKRestrictBoneMovement.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void IKRestrictBoneMovement::start() {
    touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    // With no plane found nothing is connected, but the snapshot routine below still starts. Both
    // lambdas capture this, so the connections must not outlive the object; onDisable cuts them.
    if (TouchPlane* plane = touchPlane.get()) {
        toggleConnection_ = plane->touchToggleListeners.connect(
            [this](engine::Vec3 position, bool down, engine::Vec3 rawPosition) {
                handleTouchToggled(position, down, rawPosition);
            });
        moveConnection_ = plane->touchMovementListeners.connect(
            [this](engine::Vec3 position, engine::Vec3 delta) {
                handleTouchMoved(position, delta);
            });
    }
    startRoutine(snapshotAtEndOfFrame());
}

engine::Routine IKRestrictBoneMovement::snapshotAtEndOfFrame() {
    co_await engine::endOfFrame();
    auto& cache = world()
                      .createObject("Orientation Cache", &transform())
                      .addComponent<IKBoneOrientationCache>();
    // The body is handed over before the loop, so the cache already has it at the first createType
    // call.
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
    toggleConnection_.disconnect();
    moveConnection_.disconnect();
}

void IKRestrictBoneMovement::describe(engine::TypeBuilder<IKRestrictBoneMovement>& type) {
    type.field("touchPlane", &IKRestrictBoneMovement::touchPlane)
        .field("ik", &IKRestrictBoneMovement::ik)
        .field("restrictedCache", &IKRestrictBoneMovement::restrictedCache)
        .field("restrictedTypes", &IKRestrictBoneMovement::restrictedTypes)
        .field("bodyPositionWeight", &IKRestrictBoneMovement::bodyPositionWeight);
}

}  // namespace posegame
