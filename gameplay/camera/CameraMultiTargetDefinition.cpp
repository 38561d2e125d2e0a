/*
 * Holds one camera setup, made of angles, paddings, smoothing time and targets, and copies it to
 * or from a CameraMultiTarget. assignToCamera and orientCameraInEditor push the values out through
 * assignTo, while the save methods read them back from the camera. All of them find the component
 * through findCameraMultiTarget, which starts from optionalCamera or else the main camera. Values
 * are copied, so later edits here reach the camera only with another assignment.
 */
#include "gameplay/camera/CameraMultiTargetDefinition.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "gameplay/camera/CameraObject.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace posegame {

void CameraMultiTargetDefinition::start() {
    if (assignOnStart) {
        assignToCamera();
    }
}

engine::Camera* CameraMultiTargetDefinition::getCamera() const {
    if (engine::Camera* camera = optionalCamera.get()) {
        return camera;
    }
    // The null test on the object's world guards the world() call after it.
    return sceneObject().world() ? engine::Camera::main(world()) : nullptr;
}

CameraMultiTarget* CameraMultiTargetDefinition::findCameraMultiTarget() const {
    engine::Camera* camera = getCamera();
    return camera ? TransformUtils::find<CameraMultiTarget>(&camera->transform(), 1, false)
                  : nullptr;
}

void CameraMultiTargetDefinition::assignToCamera() {
    if (CameraMultiTarget* target = findCameraMultiTarget()) {
        assignTo(*target);
        return;
    }
    engine::Log::warning(fmt::format(
        "CameraMultiTargetDefinition '{}' finds no CameraMultiTarget on its camera", name()));
}

// The fields are listed by hand here, in saveCurrentCameraState, in copyValuesTo and in describe,
// so a new framing value has to be added to each of them.
void CameraMultiTargetDefinition::assignTo(CameraMultiTarget& camera) {
    camera.Pitch = pitch;
    camera.Yaw = yaw;
    camera.Roll = roll;
    camera.PaddingLeft = paddingLeft;
    camera.PaddingRight = paddingRight;
    camera.PaddingUp = paddingUp;
    camera.PaddingDown = paddingDown;
    camera.MoveSmoothTime = moveSmoothTime;
    // An empty list leaves the camera's present targets in place, so a definition can change only
    // the angles, paddings and smoothing time.
    if (!cameraGameObjects.empty()) {
        camera.SetTargets(cameraGameObjects);
        engine::Log::info("Assigning to camera with object count: " +
                          std::to_string(cameraGameObjects.size()));
    }
    // Comes last because the alignment reads the angles, paddings and targets set above.
    if (orientCameraImmediatelyWhenAssigned) {
        camera.alignCameraImmediately();
    }
}

void CameraMultiTargetDefinition::saveCameraGameObjects() {
    if (CameraMultiTarget* camera = findCameraMultiTarget()) {
        // Replaces the whole list, even with an empty one when the camera has no targets. Without
        // a framing component the saved list stays as it is.
        cameraGameObjects = camera->_targets;
    }
}

void CameraMultiTargetDefinition::saveCurrentCameraState() {
    CameraMultiTarget* camera = findCameraMultiTarget();
    if (!camera) {
        return;
    }
    pitch = camera->Pitch;
    yaw = camera->Yaw;
    roll = camera->Roll;
    paddingLeft = camera->PaddingLeft;
    paddingRight = camera->PaddingRight;
    paddingUp = camera->PaddingUp;
    paddingDown = camera->PaddingDown;
    moveSmoothTime = camera->MoveSmoothTime;
}

// Duplicates are not filtered out, while removeCameraObject erases every equal entry: an object
// added twice is gone after one removal.
void CameraMultiTargetDefinition::addCameraObject(engine::Ref<engine::SceneObject> object) {
    cameraGameObjects.push_back(object);
}

void CameraMultiTargetDefinition::removeCameraObject(engine::Ref<engine::SceneObject> object) {
    std::erase(cameraGameObjects, object);
}

// Copies the framing values only; the target list, optionalCamera and the switches of `other` keep
// their values.
void CameraMultiTargetDefinition::copyValuesTo(CameraMultiTargetDefinition& other) const {
    other.pitch = pitch;
    other.yaw = yaw;
    other.roll = roll;
    other.paddingLeft = paddingLeft;
    other.paddingRight = paddingRight;
    other.paddingUp = paddingUp;
    other.paddingDown = paddingDown;
    other.moveSmoothTime = moveSmoothTime;
}

// Adds the target list to what copyValuesTo covers. assignOnStart, optionalCamera and the other
// switches are not taken over, so the copy has those of a newly added component. The returned
// reference is to the component on `owner`.
CameraMultiTargetDefinition& CameraMultiTargetDefinition::clone(engine::SceneObject& owner) const {
    auto& copy = owner.addComponent<CameraMultiTargetDefinition>();
    copyValuesTo(copy);
    copy.cameraGameObjects = cameraGameObjects;
    return copy;
}

void CameraMultiTargetDefinition::findChildCameraObjects() {
    std::vector<CameraObject*> markers;
    TransformUtils::findAll<CameraObject>(&transform(), markers, 0, false);
    // The markers replace the previous list and are not added to it. If none are found the list
    // ends up empty, and assignTo then leaves the camera's targets alone.
    cameraGameObjects.clear();
    for (CameraObject* marker : markers) {
        cameraGameObjects.emplace_back(&marker->sceneObject());
    }
}

void CameraMultiTargetDefinition::orientCameraInEditor() {
    if (CameraMultiTarget* camera = findCameraMultiTarget()) {
        assignTo(*camera);
        // Aligns even when orientCameraImmediatelyWhenAssigned is off. If it is on, assignTo has
        // already aligned the camera and this repeats the same framing.
        camera->alignCameraImmediately();
    }
}

void CameraMultiTargetDefinition::describe(engine::TypeBuilder<CameraMultiTargetDefinition>& type) {
    using D = CameraMultiTargetDefinition;
    type.field("pitch", &D::pitch)
        .field("yaw", &D::yaw)
        .field("roll", &D::roll)
        .field("paddingLeft", &D::paddingLeft)
        .field("paddingRight", &D::paddingRight)
        .field("paddingUp", &D::paddingUp)
        .field("paddingDown", &D::paddingDown)
        .field("moveSmoothTime", &D::moveSmoothTime)
        .field("cameraGameObjects", &D::cameraGameObjects)
        .field("assignOnStart", &D::assignOnStart)
        .field("orientCameraImmediatelyWhenAssigned", &D::orientCameraImmediatelyWhenAssigned)
        .field("updateCameraOnChangeInEditor", &D::updateCameraOnChangeInEditor)
        .field("optionalCamera", &D::optionalCamera);
    type.method("assignToCamera", &D::assignToCamera)
        .method("saveCameraGameObjects", &D::saveCameraGameObjects)
        .method("saveCurrentCameraState", &D::saveCurrentCameraState)
        .method("addCameraObject", &D::addCameraObject)
        .method("removeCameraObject", &D::removeCameraObject)
        .method("findChildCameraObjects", &D::findChildCameraObjects)
        .method("orientCameraInEditor", &D::orientCameraInEditor);
}

}  // namespace posegame
