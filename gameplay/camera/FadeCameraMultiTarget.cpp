/*
 * Mixes two definitions into a third one on this object and hands that one to the camera at each
 * setTime call. The two sources are only read, so they can be shared or blended again.
 */
#include "gameplay/camera/FadeCameraMultiTarget.h"

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "gameplay/camera/CameraMultiTargetDefinition.h"

#include <fmt/format.h>

namespace posegame {

void FadeCameraMultiTarget::start() {
    currentDefinition();
}

// Creates the definition on first need, so setTime also works before start() has run. A definition
// already referenced by `current` is reused and its values are overwritten.
CameraMultiTargetDefinition& FadeCameraMultiTarget::currentDefinition() {
    if (CameraMultiTargetDefinition* existing = current.get()) {
        return *existing;
    }
    auto& created = sceneObject().addComponent<CameraMultiTargetDefinition>();
    current = &created;
    return created;
}

void FadeCameraMultiTarget::setTime(float t) {
    if (!isActiveAndEnabled()) {
        return;
    }
    const CameraMultiTargetDefinition* a = from.get();
    const CameraMultiTargetDefinition* b = to.get();
    if (!a || !b) {
        engine::Log::warning(fmt::format(
            "FadeCameraMultiTarget '{}' needs both a from and a to definition", name()));
        return;
    }
    t = engine::math::clamp01(t);
    // Linear blend: paddingUp going from 2 to 8 at t = 0.25 gives 2 + 0.25 * 6 = 3.5.
    auto blend = [t](float start, float end) { return start + t * (end - start); };
    CameraMultiTargetDefinition& blended = currentDefinition();
    blended.pitch = blend(a->pitch, b->pitch);
    blended.yaw = blend(a->yaw, b->yaw);
    blended.roll = blend(a->roll, b->roll);
    blended.paddingLeft = blend(a->paddingLeft, b->paddingLeft);
    blended.paddingRight = blend(a->paddingRight, b->paddingRight);
    blended.paddingUp = blend(a->paddingUp, b->paddingUp);
    blended.paddingDown = blend(a->paddingDown, b->paddingDown);
    blended.moveSmoothTime = blend(a->moveSmoothTime, b->moveSmoothTime);
    // The blend never fills the target list. A definition created here keeps it empty, which
    // leaves the camera's own targets in place.
    blended.assignToCamera();
}

void FadeCameraMultiTarget::describe(engine::TypeBuilder<FadeCameraMultiTarget>& type) {
    type.field("from", &FadeCameraMultiTarget::from)
        .field("to", &FadeCameraMultiTarget::to)
        .field("current", &FadeCameraMultiTarget::current);
    // Registered as a method, not a field, so that it can be called by name with a float.
    type.method("setTime", &FadeCameraMultiTarget::setTime);
}

}  // namespace posegame
