/*
 * Edits the referenced definition itself, so the removal outlasts this component being disabled.
 * The camera hears of it only if the definition is assigned again.
 */
#include "gameplay/camera/RemoveGameObjectFromCameraDefinition.h"

#include "engine/log/Log.h"
#include "gameplay/camera/CameraMultiTargetDefinition.h"

#include <fmt/format.h>

namespace posegame {

void RemoveGameObjectFromCameraDefinition::onEnable() {
    CameraMultiTargetDefinition* target = definition.get();
    if (!target) {
        engine::Log::warning(fmt::format(
            "RemoveGameObjectFromCameraDefinition '{}' has no definition to edit", name()));
        return;
    }
    target->removeCameraObject(objectToRemove);
    // Comes after the removal so that the shortened list is handed over. If that list is now
    // empty, the camera keeps its own targets.
    if (assignToCameraOnRemoval) {
        target->assignToCamera();
    }
}

void RemoveGameObjectFromCameraDefinition::describe(
    engine::TypeBuilder<RemoveGameObjectFromCameraDefinition>& type) {
    using R = RemoveGameObjectFromCameraDefinition;
    type.field("definition", &R::definition)
        .field("objectToRemove", &R::objectToRemove)
        .field("assignToCameraOnRemoval", &R::assignToCameraOnRemoval);
}

}  // namespace posegame
