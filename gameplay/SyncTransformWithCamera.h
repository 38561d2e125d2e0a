#pragma once
// Records, when enabled, which camera transform (`from`) and which own transform (`to`) are to
// be kept in step, preferring a camera whose object name contains "Main"; it copies nothing.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SyncTransformWithCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool position = true;
    bool rotation = true;
    bool scale = true;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SyncTransformWithCamera>& type);
};

}  // namespace posegame
