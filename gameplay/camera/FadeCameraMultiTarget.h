#pragma once
// Camera action: blends the main camera's angles, paddings and smoothing between two
// definitions as setTime(0..1) is called (by an animation or a scene event) while enabled;
// the targets are left alone. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CameraMultiTargetDefinition;

class FadeCameraMultiTarget : public engine::Behaviour {
public:
    engine::Ref<CameraMultiTargetDefinition> from;
    engine::Ref<CameraMultiTargetDefinition> to;
    /// The blended definition, added to this object on the first frame.
    engine::Ref<CameraMultiTargetDefinition> current;

    void start() override;
    /// `t` is clamped to 0..1; does nothing while disabled.
    void setTime(float t);

    static void describe(engine::TypeBuilder<FadeCameraMultiTarget>& type);

private:
    CameraMultiTargetDefinition& currentDefinition();
};

}  // namespace posegame
