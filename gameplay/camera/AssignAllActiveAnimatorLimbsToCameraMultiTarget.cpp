/*
 * Collects limb bones by name from the characters of the surrounding level and hands them to the
 * main camera's CameraMultiTarget as its targets. Enabling and generating both run assignLimbs,
 * which gives up with a warning when there is no framing component or no level. The new list is
 * built completely before SetTargets replaces the old one, so an early return leaves the camera's
 * targets untouched.
 */
#include "gameplay/camera/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/puppet/Puppet.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace posegame {

namespace {

/// How deep below a character its bones are searched.
constexpr int kBoneSearchDepth = 10;

}  // namespace

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::assignLimbs() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    if (!camera) {
        return;
    }
    Level* level = TransformUtils::findParent<Level>(&transform(), false);
    if (!level) {
        engine::Log::warning(fmt::format(
            "AssignAllActiveAnimatorLimbsToCameraMultiTarget '{}' is not inside a level", name()));
        return;
    }
    // Every active character: animated ones first, then ragdolls.
    std::vector<engine::Component*> characters;
    // Characters are searched 5 deep below the level, and bones kBoneSearchDepth deep below each
    // character.
    std::vector<engine::Animator*> animators;
    TransformUtils::findAll<engine::Animator>(&level->transform(), animators, 5, false);
    characters.assign(animators.begin(), animators.end());
    std::vector<engine::Puppet*> ragdolls;
    TransformUtils::findAll<engine::Puppet>(&level->transform(), ragdolls, 5, false);
    characters.insert(characters.end(), ragdolls.begin(), ragdolls.end());
    // Pointers to the name fields avoid copying the strings; they are used only within this call,
    // while the component's fields stay in place.
    std::vector<const std::string*> boneNames = {&leftFootLimbName, &rightFootLimbName,
                                                 &leftHandLimbName, &rightHandLimbName};
    if (includeHead) {
        boneNames.push_back(&headName);
    }
    std::vector<engine::Ref<engine::SceneObject>> targets;
    // Starting from a copy of the current targets keeps them first and lets the duplicate check
    // below cover them too.
    if (keepExistingTargets) {
        targets = camera->_targets;
    }
    for (engine::Component* character : characters) {
        for (const std::string* boneName : boneNames) {
            engine::Transform* bone = TransformUtils::find<engine::Transform>(
                &character->transform(), *boneName, kBoneSearchDepth);
            // A character without a bone of that name adds nothing for it, and its other bones are
            // still searched.
            engine::Ref<engine::SceneObject> object(bone ? &bone->sceneObject() : nullptr);
            // The same bone can be reached twice, for example when an animator sits above a
            // ragdoll and both searches find one left foot. It is then listed once, at its first
            // position.
            if (bone && std::find(targets.begin(), targets.end(), object) == targets.end()) {
                targets.push_back(object);
            }
        }
    }
    // If no bone was found and existing targets are not kept, the list is empty and updateCamera
    // stops moving the camera.
    camera->SetTargets(std::move(targets));
}

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::describe(
    engine::TypeBuilder<AssignAllActiveAnimatorLimbsToCameraMultiTarget>& type) {
    using A = AssignAllActiveAnimatorLimbsToCameraMultiTarget;
    type.field("leftFootLimbName", &A::leftFootLimbName)
        .field("rightFootLimbName", &A::rightFootLimbName)
        .field("leftHandLimbName", &A::leftHandLimbName)
        .field("rightHandLimbName", &A::rightHandLimbName)
        .field("headName", &A::headName)
        .field("includeHead", &A::includeHead)
        .field("keepExistingTargets", &A::keepExistingTargets);
}

}  // namespace posegame
