#pragma once
// A 3D hand prop: an animated model (the animator below it) posed by animation triggers, moved
// so that its posing finger sits on the hand's own position, optionally following an object.
// Lives in level templates; places the model after the animators ran (late update). Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace posegame {

class Hand : public engine::Behaviour {
public:
    enum class Pose {
        Hold = 0,
        Grab = 1,
        Fist = 2,
        Flat = 3,
        Pinch = 4,
        ThumbsUp = 5,
        Scoop = 6,
        Point = 7
    };

    /// How far (world units) the model is moved in one frame to bring the finger home.
    static constexpr float kMaxPositionDelta = 20;

    /// Kept for the templates that set it; the hand places itself through its own transform.
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> middleFinger;
    engine::Ref<engine::Transform> pointingFingerTip;
    /// The model's move of the last frame.
    engine::Vec3 positionDelta{0};
    /// When set, the hand goes where it is and turns with it.
    engine::Ref<engine::Transform> followedObject;
    /// The point of the model kept on the hand's position (a finger after setPose).
    engine::Ref<engine::Transform> centerTransform;
    engine::Ref<engine::Animator> animator;
    engine::Quat targetRotation = engine::math::kIdentity;
    /// Template of the iron showIron puts in the hand.
    engine::Ref<engine::SceneObject> ironPrefab;
    /// What the hand holds, or none.
    engine::Ref<engine::SceneObject> item;
    Pose currentPose = Pose::Hold;
    bool test = false;
    /// Euler angles (degrees) added to the model's rotation in the hold and flat poses.
    engine::Vec3 holdHandRotationOffset{0};
    engine::Vec3 flatHandRotationOffset{0};
    engine::Quat handRotationOffset = engine::math::kIdentity;

    /// Creation hook: the first active animator within two levels below; the centre is the
    /// hand's own transform.
    void awake() override;
    /// After the animators: turns the model, moves it (at most kMaxPositionDelta) so that the
    /// centre lands on the hand's local position, and turns a held item with it.
    void lateUpdate() override;

    /// Puts a copy of ironPrefab in the hand (local zero, no rotation) and hides the model.
    void showIron();
    /// The hand's local position.
    void setPosition(engine::Vec3 position) { transform().setLocalPosition(position); }
    void setRotation(engine::Quat rotation) { targetRotation = rotation; }
    engine::Quat getRotation() const { return targetRotation; }
    /// Local position = the centre's position + `by`.
    void move(engine::Vec3 by);
    /// Moves `moved` (else the followed object, else the hand) over `movementDuration` seconds
    /// by `distance` against the main camera's horizontal forward, height kept; then
    /// deactivates the hand when `disableHand`.
    void moveBehindCamera(engine::Transform* moved, float movementDuration, bool disableHand,
                          float distance);
    /// Nothing when already in `pose`; otherwise fires the pose's animation trigger, takes the
    /// pose's rotation offset and makes `fingerTransform` (by default the pointing finger tip,
    /// the middle finger when flat) the centre. `rotation` is not used.
    void setPose(Pose pose, engine::Quat rotation, engine::Transform* fingerTransform = nullptr);

    /// The animation trigger of `pose` ("Make Fist" for Fist...).
    static std::string_view triggerOf(Pose pose);

    static void describe(engine::TypeBuilder<Hand>& type);

private:
    engine::Transform& centre() const;
};

}  // namespace posegame
