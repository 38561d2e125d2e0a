/*
 * Stores an effector's goal and fills it in before a solve from a target, a written value or the
 * bone itself.
 */
#include "engine/ik/IkEffector.h"

#include "engine/ik/IkBody.h"

namespace engine {

Transform* IkEffector::bone() const {
    return body_.boneOf(type_);
}

void IkEffector::setPosition(Vec3 position) {
    position_ = position;
    positionWritten_ = true;
}

void IkEffector::setRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    rotationWritten_ = true;
}

void IkEffector::pinToBone(float positionWeight, float rotationWeight) {
    // Without a bone the old goal stays, yet the weights below still apply.
    if (Transform* pinned = bone()) {
        setPosition(pinned->position());
        setRotation(pinned->rotation());
    }
    setPositionWeight(positionWeight);
    setRotationWeight(rotationWeight);
}

void IkEffector::prepareGoal() {
    if (Transform* followed = target_.get()) {
        setPosition(followed->position());
        setRotation(followed->rotation());
        return;
    }
    Transform* moved = bone();
    // setPosition() raises the flag, so the bone's pose is taken once and later solves keep that
    // goal.
    if (moved && !positionWritten_) {
        setPosition(moved->position());
    }
    if (moved && !rotationWritten_) {
        setRotation(moved->rotation());
    }
}

}  // namespace engine
