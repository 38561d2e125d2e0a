#pragma once
// Camera action: while enabled, a camera draws only the layers of `cullingMask`; the mask it
// had is put back on disable when `restoreOnDisable`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace posegame {

class SetCameraCullingMask : public engine::Behaviour {
public:
    /// The camera to change; the main camera when empty.
    engine::Ref<engine::Camera> optionalCamera;
    /// Bit i set: layer i is drawn.
    int cullingMask = 0;
    bool restoreOnDisable = true;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetCameraCullingMask>& type);

private:
    engine::Ref<engine::Camera> changed_;
    uint32_t previousMask_ = 0;
};

}  // namespace posegame
