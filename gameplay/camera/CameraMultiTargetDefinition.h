#pragma once
// A saved camera set-up (viewing angles, paddings, smoothing and optionally the targets) that
// a level or one of its steps hands to the main camera's CameraMultiTarget, on its first
// frame or when asked. Lives in the level's hierarchy. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace engine {
class Camera;
}

namespace posegame {

class CameraMultiTarget;

class CameraMultiTargetDefinition : public engine::Behaviour {
public:
    // The eight values handed to the camera (see CameraMultiTarget).
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    float moveSmoothTime = 0.19f;
    /// The targets; an empty list keeps the camera's own.
    std::vector<engine::Ref<engine::SceneObject>> cameraGameObjects;
    bool assignOnStart = false;
    bool orientCameraImmediatelyWhenAssigned = false;
    bool updateCameraOnChangeInEditor = false;
    /// The camera to assign to; the main camera when empty.
    engine::Ref<engine::Camera> optionalCamera;

    void start() override;

    /// Assigns to the CameraMultiTarget on getCamera()'s object or its direct children (active
    /// only); warns when there is none.
    void assignToCamera();
    void assignTo(CameraMultiTarget& camera);
    /// optionalCamera, else the main camera; nullptr when there is none.
    engine::Camera* getCamera() const;
    /// Copies the camera's current targets into the list.
    void saveCameraGameObjects();
    /// Copies the eight values back from the camera.
    void saveCurrentCameraState();
    void addCameraObject(engine::Ref<engine::SceneObject> object);
    void removeCameraObject(engine::Ref<engine::SceneObject> object);
    /// A new definition on `owner` with the eight values and a copy of the list.
    CameraMultiTargetDefinition& clone(engine::SceneObject& owner) const;
    /// The list becomes the objects carrying a CameraObject among this object's own
    /// components (active only).
    void findChildCameraObjects();
    /// Assigns and places the camera at once.
    void orientCameraInEditor();

    static void describe(engine::TypeBuilder<CameraMultiTargetDefinition>& type);

private:
    /// The framing component of getCamera(), or nullptr.
    CameraMultiTarget* findCameraMultiTarget() const;
    void copyValuesTo(CameraMultiTargetDefinition& other) const;
};

}  // namespace posegame
