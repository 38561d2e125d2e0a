/*
 * Poses a hand model and corrects its placement each frame. setPose() fires the animation trigger
 * and chooses the centre, the part of the model that is to sit on the hand's position;
 * lateUpdate() then turns the model, measures how far the centre is off and shifts the model by
 * that much. Callers therefore move the hand's own transform or set `targetRotation`, and the
 * model follows in the late update. showIron() swaps the model for a held item, which lateUpdate()
 * keeps turning.
 */
#include "gameplay/hints/Hand.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/utils/TransformUtils.h"

#include <string>

namespace posegame {

namespace {

constexpr int kAnimatorSearchDepth = 2;

}  // namespace

void Hand::awake() {
    animator = TransformUtils::find<engine::Animator>(&transform(), kAnimatorSearchDepth, false);
    centerTransform = &transform();
}

engine::Transform& Hand::centre() const {
    engine::Transform* found = centerTransform.get();
    // Falls back to the hand itself when no centre is set or the finger has been destroyed.
    return found ? *found : transform();
}

// These strings have to match the trigger names in the animator; several differ from the enum
// names, such as "Flatten" for Flat. A value outside the enum gives an empty string.
std::string_view Hand::triggerOf(Pose pose) {
    switch (pose) {
        case Pose::Hold:
            return "Hold";
        case Pose::Grab:
            return "Grab";
        case Pose::Fist:
            return "Make Fist";
        case Pose::Flat:
            return "Flatten";
        case Pose::Pinch:
            return "Pinch";
        case Pose::ThumbsUp:
            return "Thumbs Up";
        case Pose::Scoop:
            return "Scoop";
        case Pose::Point:
            return "Point";
    }
    return "";
}

void Hand::setPose(Pose pose, engine::Quat /*rotation*/, engine::Transform* fingerTransform) {
    // Also skips a new `fingerTransform` when the pose is unchanged. As `currentPose` starts at
    // Hold, asking for Hold first has no effect.
    if (pose == currentPose) {
        return;
    }
    currentPose = pose;
    // Reset first, so that poses without an offset of their own do not inherit the one from the
    // previous pose.
    handRotationOffset = engine::math::kIdentity;
    engine::Transform* defaultFinger = pointingFingerTip.get();
    if (pose == Pose::Hold) {
        handRotationOffset = engine::math::fromEuler(holdHandRotationOffset);
    } else if (pose == Pose::Flat) {
        handRotationOffset = engine::math::fromEuler(flatHandRotationOffset);
        defaultFinger = middleFinger.get();
    }
    if (engine::Animator* model = animator.get()) {
        model->setTrigger(std::string(triggerOf(pose)));
    }
    // A finger given by the caller wins over the pose's default.
    centerTransform = fingerTransform ? fingerTransform : defaultFinger;
    // Takes over the hand's present world rotation, replacing whatever setRotation() stored
    // earlier.
    targetRotation = transform().rotation();
}

void Hand::lateUpdate() {
    engine::Quat rotation = targetRotation * handRotationOffset;
    if (const engine::Transform* followed = followedObject.get()) {
        transform().setLocalPosition(followed->position());
        // Adds the angles axis by axis: a followed object at 90 degrees about y and a target of 30
        // about y give 120.
        rotation = engine::math::fromEuler(followed->eulerAngles() +
                                           engine::math::toEuler(targetRotation));
    }
    if (engine::Animator* model = animator.get()) {
        engine::Transform& modelTransform = model->transform();
        // Must come before the centre is read: turning the model also moves a finger on it, and
        // the shift has to be measured from the turned position.
        modelTransform.setLocalRotation(rotation);
        engine::Vec3 delta = transform().localPosition() - centre().position();
        // An offset of 30 units is cut to 20 in the same direction. The length test also keeps a
        // zero offset away from normalize(), which would divide by zero.
        if (glm::length(delta) > kMaxPositionDelta) {
            delta = glm::normalize(delta) * kMaxPositionDelta;
        }
        positionDelta = delta;
        modelTransform.setLocalPosition(modelTransform.localPosition() + delta);
    }
    if (engine::SceneObject* held = item.get()) {
        held->transform().setRotation(rotation);
    }
}

void Hand::showIron() {
    const engine::SceneObject* prefab = ironPrefab.get();
    if (!prefab) {
        engine::Log::warning("Hand '" + name() + "' has no ironPrefab: nothing to show");
        return;
    }
    engine::SceneObject& iron =
        world().service<engine::AssetLibrary>().instantiate(*prefab, &transform());
    iron.transform().setLocalPositionAndRotation(engine::Vec3(0), engine::math::kIdentity);
    // From here on lateUpdate() gives the iron the rotation computed for the hand.
    item = &iron;
    if (engine::Animator* model = animator.get()) {
        model->sceneObject().setActive(false);
    }
}

void Hand::move(engine::Vec3 by) {
    // The offset is counted from the centre, so after setPose() it starts at the finger and not at
    // the hand's current position.
    transform().setLocalPosition(centre().position() + by);
}

void Hand::moveBehindCamera(engine::Transform* moved, float movementDuration, bool disableHand,
                            float distance) {
    engine::Transform* target = moved ? moved : followedObject.get();
    target = target ? target : &transform();
    const engine::Camera* camera = engine::Camera::main(world());
    // Without a main camera nothing moves, and the hand stays active even if `disableHand` is set.
    if (!camera) {
        engine::Log::warning("Hand '" + name() + "' cannot move behind the camera: no main camera");
        return;
    }
    engine::Vec3 forward = camera->transform().forward();
    // Dropping y keeps the target's height. A forward of (0, -0.6, 0.8) becomes (0, 0, 1), so a
    // distance of 2 moves the target by -2 along z. A camera looking straight down leaves a zero
    // direction, and the target ends where it began.
    forward.y = 0;
    engine::Vec3 end = target->position() - engine::math::normalizedOrZero(forward) * distance;
    engine::Tween tween = engine::tweens::move(world().service<engine::TweenManager>(), *target,
                                               end, movementDuration);
    if (disableHand) {
        // The hand may be destroyed before the tween ends, so the callback checks a Ref first.
        engine::Ref<Hand> self(this);
        tween.onComplete([self] {
            if (Hand* hand = self.get()) {
                hand->sceneObject().setActive(false);
            }
        });
    }
}

void Hand::describe(engine::TypeBuilder<Hand>& type) {
    type.field("hand", &Hand::hand)
        .field("middleFinger", &Hand::middleFinger)
        .field("pointingFingerTip", &Hand::pointingFingerTip)
        .field("positionDelta", &Hand::positionDelta)
        .field("followedObject", &Hand::followedObject)
        .field("centerTransform", &Hand::centerTransform)
        .field("animator", &Hand::animator)
        .field("targetRotation", &Hand::targetRotation)
        .field("ironPrefab", &Hand::ironPrefab)
        .field("item", &Hand::item)
        .field("currentPose", &Hand::currentPose)
        .field("test", &Hand::test)
        .field("holdHandRotationOffset", &Hand::holdHandRotationOffset)
        .field("flatHandRotationOffset", &Hand::flatHandRotationOffset)
        .field("handRotationOffset", &Hand::handRotationOffset);
    type.method("showIron", &Hand::showIron)
        .method("setPosition", &Hand::setPosition)
        .method("move", &Hand::move);
}

}  // namespace posegame
