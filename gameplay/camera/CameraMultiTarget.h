#pragma once
// The main camera's framing: from a fixed viewing direction (pitch, yaw, roll) it finds the
// camera position from which every target fits the field of view with per-side paddings,
// and moves the camera there with smoothing, each frame, each physics step or at the end of
// each frame. Lives on the camera's object; levels change it through definitions and camera
// actions. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace posegame {

struct PositionAndRotation {
    engine::Vec3 Position{0};
    engine::Quat Rotation{1, 0, 0, 0};

    bool operator==(const PositionAndRotation&) const = default;
};

/// The extent of the targets' projections along one camera axis.
struct ProjectionHits {
    float Max = 0;
    float Min = 0;

    ProjectionHits(float max, float min) : Max(max), Min(min) {}
    /// A new pair widened by `a` above and `b` below.
    ProjectionHits AddPadding(float a, float b) const { return {Max + a, Min - b}; }
};

class CameraMultiTarget : public engine::Behaviour {
public:
    enum class DebugProjection { DISABLE = 0, IDENTITY = 1, ROTATED = 2 };
    /// When the camera moves: each frame, each physics step or at the end of each frame.
    enum class UpdateType { Update = 0, FixedUpdate = 1, EndOfFrame = 2 };

    // Viewing direction, Euler angles in degrees.
    float Pitch = 0;
    float Yaw = 0;
    float Roll = 0;
    // Extra margins in world units, measured on the projection plane.
    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingUp = 0;
    float PaddingDown = 0;
    /// Seconds; the rotation smooths over 1.25 times this.
    float MoveSmoothTime = 0.19f;
    /// The camera whose field of view and aspect are used: the one on this object, else the
    /// main camera (taken when needed while empty).
    engine::Ref<engine::Camera> _camera;
    /// The objects kept in view; one destroyed while listed makes the next update fail, which
    /// clears the list.
    std::vector<engine::Ref<engine::SceneObject>> _targets;
    DebugProjection _debugProjection = DebugProjection::ROTATED;
    UpdateType updateType = UpdateType::FixedUpdate;
    /// What is moved: the camera's transform when left empty.
    engine::Ref<engine::Transform> objectToOrient;
    bool updateCameraTransform = true;
    /// Speed limits of the smoothing: world units and degrees per second.
    float maxPositionDampSpeed = engine::math::kInfinity;
    float maxRotationDampSpeed = engine::math::kInfinity;
    bool updateCameraInEditor = false;
    /// The framing the camera was last aligned to by onEditorChange.
    PositionAndRotation editorUpdatePositionAndRotation;

    /// The framing component on the main camera's object or its direct children (active
    /// only), or nullptr.
    static CameraMultiTarget* onMainCamera(engine::World& world);
    /// The same for a camera action: warns, naming `action`, when there is none.
    static CameraMultiTarget* onMainCameraFor(const engine::Component& action);

    void start() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

    void SetTargets(std::vector<engine::Ref<engine::SceneObject>> targets) {
        _targets = std::move(targets);
    }
    void ClearTargets() { _targets.clear(); }
    void setCamera(engine::Camera* camera);
    /// The camera in use (see _camera), or nullptr when there is none.
    engine::Camera* getCamera();

    /// The framing for the targets with getCamera(); see the two-argument form.
    PositionAndRotation TargetPositionAndRotation();
    /// Where a camera with `camera`'s field of view and aspect frames `targets` from the
    /// viewing direction. With no target the position is the moved object's current one.
    /// Throws std::runtime_error when a target is destroyed (or an entry empty) or its
    /// position is not finite.
    PositionAndRotation TargetPositionAndRotation(
        const engine::Camera& camera, const std::vector<engine::Ref<engine::SceneObject>>& targets);
    /// The framing, or nothing when there is no target; throws as TargetPositionAndRotation.
    std::optional<PositionAndRotation> frame(
        const engine::Camera& camera,
        const std::vector<engine::Ref<engine::SceneObject>>& targets) const;

    /// With targets and a camera on this object, puts the camera on the framing at once.
    void alignCameraImmediately();
    /// One smoothed step towards the framing, when moving is on and there are targets. A
    /// failure (a target destroyed, a position not finite) is logged as the error "Error
    /// updating CameraMultiTarget " + reason and clears the targets.
    void updateCamera();
    /// Called by the tools after a field changed: with updateCameraInEditor, aligns the camera
    /// when the framing differs from the last one aligned to.
    void onEditorChange();

    static void describe(engine::TypeBuilder<CameraMultiTarget>& type);

private:
    engine::Routine updateAtEndOfFrame();
    engine::Transform& orientedTransform();
    /// Sets the moved object's position and rotation; a value that is not finite is refused.
    void place(engine::Transform& target, engine::Vec3 position, engine::Quat rotation);
    /// Logs the error and clears the targets, so the camera stops until it gets new ones.
    void fail(const char* what);

    engine::RoutineHandle endOfFrameRoutine_;
    bool started_ = false;
    bool warnedNoCamera_ = false;
};

}  // namespace posegame
