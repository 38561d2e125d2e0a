#pragma once
// Camera action: when enabled, takes one object out of a definition's targets and, with
// `assignToCameraOnRemoval`, hands the definition to the main camera again. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CameraMultiTargetDefinition;

class RemoveGameObjectFromCameraDefinition : public engine::Behaviour {
public:
    engine::Ref<CameraMultiTargetDefinition> definition;
    engine::Ref<engine::SceneObject> objectToRemove;
    bool assignToCameraOnRemoval = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<RemoveGameObjectFromCameraDefinition>& type);
};

}  // namespace posegame
