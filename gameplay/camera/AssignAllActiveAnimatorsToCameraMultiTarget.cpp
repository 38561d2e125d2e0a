/*
 * Gathers the objects that carry animators in the surrounding level and makes them the targets of
 * the main camera's framing. Unlike the limb variant it targets whole objects, does not look for
 * ragdolls and runs only on enabling.
 */
#include "gameplay/camera/AssignAllActiveAnimatorsToCameraMultiTarget.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

namespace posegame {

void AssignAllActiveAnimatorsToCameraMultiTarget::onEnable() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    if (!camera) {
        return;
    }
    // Both early returns come before SetTargets, so a failed lookup leaves the camera's targets as
    // they were.
    Level* level = TransformUtils::findParent<Level>(&transform(), false);
    if (!level) {
        engine::Log::warning(fmt::format(
            "AssignAllActiveAnimatorsToCameraMultiTarget '{}' is not inside a level", name()));
        return;
    }
    std::vector<engine::Animator*> animators;
    TransformUtils::findAll<engine::Animator>(&level->transform(), animators, 5, false);
    std::vector<engine::Ref<engine::SceneObject>> targets;
    if (keepExistingTargets) {
        targets = camera->_targets;
    }
    for (engine::Animator* animator : animators) {
        targets.emplace_back(&animator->sceneObject());
    }
    // With no animator found and keepExistingTargets off, this empties the list, and updateCamera
    // then leaves the camera where it is.
    camera->SetTargets(std::move(targets));
}

void AssignAllActiveAnimatorsToCameraMultiTarget::describe(
    engine::TypeBuilder<AssignAllActiveAnimatorsToCameraMultiTarget>& type) {
    type.field("keepExistingTargets",
               &AssignAllActiveAnimatorsToCameraMultiTarget::keepExistingTargets);
}

}  // namespace posegame
