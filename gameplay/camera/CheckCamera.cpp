/*
 * Looks up the framing component beside it once, on the first frame, and overrides its top padding
 * only if the grandparent object has the expected name.
 */
#include "gameplay/camera/CheckCamera.h"

#include "engine/core/Transform.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

namespace {

constexpr const char* kStoreScreenName = "UI Store(Clone)";
constexpr float kStorePaddingUp = 8;

}  // namespace

void CheckCamera::start() {
    // Replaces whatever the registered field `cmt` held, even with an empty reference when the
    // object has no CameraMultiTarget.
    cmt = getComponent<CameraMultiTarget>();
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    // The name must match exactly; an object with fewer than two ancestors is left unchanged.
    if (cmt && grandparent && grandparent->name() == kStoreScreenName) {
        cmt->PaddingUp = kStorePaddingUp;
    }
}

void CheckCamera::describe(engine::TypeBuilder<CheckCamera>& type) {
    type.field("cmt", &CheckCamera::cmt);
}

}  // namespace posegame
