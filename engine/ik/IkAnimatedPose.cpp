/*
 * Keeps animated and solved bone values apart across solves. A solve calls restore first, moves
 * the bones, may call blend, and calls remember last: blending after remember would make the
 * blended values look like new animation at the next restore.
 */
#include "engine/ik/IkAnimatedPose.h"

namespace engine {

void IkAnimatedPose::restore(std::span<Transform* const> bones) {
    if (bones_.size() != bones.size()) {
        // A changed bone count discards all remembered state, so every bone starts over.
        bones_.assign(bones.size(), Bone{});
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        restoreBone(bones_[i], *bones[i]);
    }
}

void IkAnimatedPose::restoreBone(Bone& state, Transform& bone) {
    Vec3 position = bone.localPosition();
    Quat rotation = bone.localRotation();
    // Until remember has run for this bone, each restore takes its current values afresh.
    if (state.id != bone.id() || !state.written) {
        state = Bone{bone.id(), position, rotation, position, rotation, false};
        return;
    }
    // With 2 animated and 5 written on an axis, reading 5 puts back 2, while reading 3 makes 3 the
    // animated value.
    if (position != state.writtenPosition) {
        state.animatedPosition = position;
    } else if (position != state.animatedPosition) {
        bone.setLocalPosition(state.animatedPosition);
    }
    if (rotation != state.writtenRotation) {
        state.animatedRotation = rotation;
    } else if (rotation != state.animatedRotation) {
        bone.setLocalRotation(state.animatedRotation);
    }
}

void IkAnimatedPose::blend(std::span<Transform* const> bones, float weight) const {
    for (size_t i = 0; i < bones.size() && i < bones_.size(); ++i) {
        const Bone& state = bones_[i];
        Transform& bone = *bones[i];
        // At weight 0.25, an animated 2 and a solved 6 give 3.
        bone.setLocalPositionAndRotation(
            state.animatedPosition + (bone.localPosition() - state.animatedPosition) * weight,
            math::slerp(state.animatedRotation, bone.localRotation(), weight));
    }
}

void IkAnimatedPose::remember(std::span<Transform* const> bones) {
    for (size_t i = 0; i < bones.size() && i < bones_.size(); ++i) {
        bones_[i].writtenPosition = bones[i]->localPosition();
        bones_[i].writtenRotation = bones[i]->localRotation();
        bones_[i].written = true;
    }
}

}  // namespace engine
