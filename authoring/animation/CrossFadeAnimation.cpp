/*
 * Shows a still blend between two animator states and can place a transform at the matching point
 * between two markers. Every pose request goes through crossFadeAnimation, which first makes sure
 * the state hashes exist, then restarts the source state and fades from it. The orientation step
 * is separate: setTime runs it after the blend, while generate leaves it out.
 */
#include "authoring/animation/CrossFadeAnimation.h"

#include "engine/core/Math.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {
// Prefixed to the state name before hashing, so a state "Idle" is hashed as "Base Layer.Idle".
constexpr const char* kBaseLayer = "Base Layer.";
}  // namespace

void CrossFadeAnimation::onEnable() {
    findOrientationChildren();
    computeHashes();
}

void CrossFadeAnimation::generate() {
    crossFadeAnimation();
}

void CrossFadeAnimation::setTime(float t) {
    time = t;
    crossFadeAnimation();
    if (transformToOrient) {
        crossFadeOrientation();
    }
}

void CrossFadeAnimation::crossFadeAnimation() {
    computeHashes();
    engine::Animator* machine = animator.get();
    if (!machine || machine->layerCount() == 0) {
        return;
    }
    // Speed 0 keeps the blend from running on by itself after it is posed.
    machine->setSpeed(0);
    machine->play(fromHash, 0, fromNormalizedTime);
    // A step of zero seconds evaluates the source state just requested without advancing it, so
    // that the fade below starts from that state.
    machine->update(0);
    machine->crossFade(toHash, 1, 0, toNormalizedTime, time);
}

void CrossFadeAnimation::crossFadeOrientation() {
    engine::Transform* start = fromOrientationOffset.get();
    engine::Transform* end = toOrientationOffset.get();
    engine::Transform* target = transformToOrient.get();
    if (!start || !end || !target) {
        return;
    }
    float along = engine::math::clamp01(time);
    // Local values are relative to each transform's own parent, so the two modes agree only when
    // the parents' frames coincide.
    if (orientLocalSpace) {
        target->setLocalPosition(
            engine::math::lerp(start->localPosition(), end->localPosition(), along));
        target->setLocalRotation(
            engine::math::slerp(start->localRotation(), end->localRotation(), time));
    } else {
        target->setPosition(engine::math::lerp(start->position(), end->position(), along));
        target->setRotation(engine::math::slerp(start->rotation(), end->rotation(), time));
    }
}

void CrossFadeAnimation::findOrientationChildren() {
    fromOrientationOffset =
        TransformUtils::find<engine::Transform>(&transform(), "FromOrientation", 1);
    toOrientationOffset = TransformUtils::find<engine::Transform>(&transform(), "ToOrientation", 1);
}

void CrossFadeAnimation::computeHashes() {
    // Only the sign of fromHash is tested, and it decides for both hashes. After changing either
    // state name, set fromHash negative again, or a non-negative old hash stays in use.
    if (fromHash < 0) {
        fromHash = engine::Animator::stringToHash(kBaseLayer + from);
        toHash = engine::Animator::stringToHash(kBaseLayer + to);
    }
    // If either marker is missing, both are looked up again, which replaces the one already
    // assigned.
    if (transformToOrient && (!fromOrientationOffset || !toOrientationOffset)) {
        findOrientationChildren();
    }
}

void CrossFadeAnimation::describe(engine::TypeBuilder<CrossFadeAnimation>& type) {
    using T = CrossFadeAnimation;
    type.field("animator", &T::animator)
        .field("from", &T::from)
        .field("to", &T::to)
        .field("time", &T::time)
        .field("fromOrientationOffset", &T::fromOrientationOffset)
        .field("toOrientationOffset", &T::toOrientationOffset)
        .field("transformToOrient", &T::transformToOrient)
        .field("orientLocalSpace", &T::orientLocalSpace)
        .field("fromHash", &T::fromHash)
        .field("toHash", &T::toHash)
        .field("fromNormalizedTime", &T::fromNormalizedTime)
        .field("toNormalizedTime", &T::toNormalizedTime)
        .method("generate", &T::generate)
        .method("setTime", &T::setTime)
        .method("crossFadeAnimation", &T::crossFadeAnimation)
        .method("crossFadeOrientation", &T::crossFadeOrientation);
}

}  // namespace posegame
