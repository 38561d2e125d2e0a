#pragma once
// Raises the top padding of the camera framing on its own object to 8 when that camera
// belongs to the store screen's instance (the object two levels up is "UI Store(Clone)").
// Runs on its first frame. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CameraMultiTarget;

class CheckCamera : public engine::Behaviour {
public:
    engine::Ref<CameraMultiTarget> cmt;

    void start() override;

    static void describe(engine::TypeBuilder<CheckCamera>& type);
};

}  // namespace posegame
