/*
 * Turns each chosen side into its own tween on the framing component, all with the same duration
 * and ease. The tween handles are not kept, so this component does not stop them once they are
 * started.
 */
#include "gameplay/camera/SetCameraPadding.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

namespace {

// The pointer to member selects which padding to tween, so one helper serves all four sides.
// Camera and pointer are captured by value because the lambdas outlive this call.
void tweenPadding(engine::TweenManager& tweens, engine::Ref<CameraMultiTarget> camera,
                  float CameraMultiTarget::*padding, float end, float duration, engine::Ease ease) {
    tweens
        .to([camera, padding] { return (*camera).*padding; },
            [camera, padding](float value) { (*camera).*padding = value; }, end, duration)
        .setEase(ease)
        .setTarget(camera);
}

}  // namespace

void SetCameraPadding::onEnable() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    if (!camera) {
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    // Pairs each switch with the camera's field and the wanted value. With only setUp true and
    // paddingUp 8, one tween runs from the current PaddingUp to 8 and the other three values are
    // ignored.
    const struct {
        bool set;
        float CameraMultiTarget::*padding;
        float value;
    } sides[] = {{setLeft, &CameraMultiTarget::PaddingLeft, paddingLeft},
                 {setRight, &CameraMultiTarget::PaddingRight, paddingRight},
                 {setUp, &CameraMultiTarget::PaddingUp, paddingUp},
                 {setDown, &CameraMultiTarget::PaddingDown, paddingDown}};
    for (const auto& side : sides) {
        if (side.set) {
            tweenPadding(tweens, camera, side.padding, side.value, duration, ease);
        }
    }
}

void SetCameraPadding::describe(engine::TypeBuilder<SetCameraPadding>& type) {
    type.field("setLeft", &SetCameraPadding::setLeft)
        .field("setRight", &SetCameraPadding::setRight)
        .field("setUp", &SetCameraPadding::setUp)
        .field("setDown", &SetCameraPadding::setDown)
        .field("paddingLeft", &SetCameraPadding::paddingLeft)
        .field("paddingRight", &SetCameraPadding::paddingRight)
        .field("paddingUp", &SetCameraPadding::paddingUp)
        .field("paddingDown", &SetCameraPadding::paddingDown)
        .field("duration", &SetCameraPadding::duration)
        .field("ease", &SetCameraPadding::ease);
}

}  // namespace posegame
