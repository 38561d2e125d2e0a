#include "gameplay/guidepoints/CrateFootKGuidePoint.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Waits.h"
#include "gameplay/props/Crate.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

/// How deep below the hit collider's object its crate is searched.
constexpr int kCrateSearchDepth = 5;
/// Share of the remaining height the foot may sink in one frame.
constexpr float kMaxSinkShare = 0.5f;

}  // namespace

void CrateFootKGuidePoint::start() {
    IKGuidePoint::start();
    nonCharacterLayerMask =
        static_cast<int>(~world().layers().mask({"Character", "InvisibleToCharacter"}));
}

void CrateFootKGuidePoint::update() {
    IKGuidePoint::update();
    startRoutine(sinkAtEndOfFrame());
}

engine::Routine CrateFootKGuidePoint::sinkAtEndOfFrame() {
    co_await engine::endOfFrame();
    // Until the point is initialised its handle is not on the bone yet.
    if (initialized && !isTouchDown) {
        applyGravity();
    }
}

void CrateFootKGuidePoint::applyGravity() {
    engine::Transform* handle = controlPoint.get();
    if (!handle) {
        return;
    }
    // The ray starts where the foot is led to. The bone itself is left to the IK solve: moved
    // by hand, the IK kit would take it for animation and keep the leg stretched.
    auto hit = world().service<engine::PhysicsWorld>().raycast(
        handle->position(), engine::Vec3(0, -1, 0), kGroundRayLength,
        static_cast<uint32_t>(nonCharacterLayerMask));
    const engine::Collider* ground = hit ? hit->collider.get() : nullptr;
    if (!ground) {
        return;
    }
    if (hit->distance > gravityRaycastLength) {
        float sink =
            std::min(gravitySpeedMultiplier * time().deltaTime(), hit->distance * kMaxSinkShare);
        handle->setPosition(handle->position() - engine::Vec3(0, sink, 0));
        syncEffectorWithControlPoint();
    } else if (!hasLandedOnGroundSinceLastTouch) {
        land(ground->transform(), hit->point);
    }
}

void CrateFootKGuidePoint::land(const engine::Transform& ground, engine::Vec3 point) {
    hasLandedOnGroundSinceLastTouch = true;
    if (Crate* crate = TransformUtils::find<Crate>(&ground, kCrateSearchDepth, false)) {
        crate->handleSteppedOn(point);
    }
}

void CrateFootKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                              engine::Vec3 rawWorldPosition) {
    bool wasTouched = isTouchDown;
    IKGuidePoint::handleTouchToggled(worldPosition, touchDown, rawWorldPosition);
    // Every finger's release reaches every point: only this foot's own drop may step again.
    if (!touchDown && wasTouched) {
        hasLandedOnGroundSinceLastTouch = false;
    }
}

void CrateFootKGuidePoint::describe(engine::TypeBuilder<CrateFootKGuidePoint>& type) {
    using P = CrateFootKGuidePoint;
    type.field("gravityRaycastLength", &P::gravityRaycastLength)
        .field("gravitySpeedMultiplier", &P::gravitySpeedMultiplier)
        .field("nonCharacterLayerMask", &P::nonCharacterLayerMask)
        .field("hasLandedOnGroundSinceLastTouch", &P::hasLandedOnGroundSinceLastTouch);
    type.method("applyGravity", &P::applyGravity);
}

}  // namespace posegame
