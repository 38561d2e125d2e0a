/*
 * Resolves clip tracks to bones once, then samples, blends and writes poses by index. bind() fills
 * three parallel views: the bones, their rest pose in the same order, and for each clip the bone
 * index of each track. A pose is meant to start as a copy of the rest pose, get its animated
 * channels from sample(), be combined through mix() or overlay(), and reach the transforms in
 * apply(). Channel bits record which values were set along the way.
 */
#include "engine/anim/BoneBindings.h"

#include "engine/assets/ContentError.h"

#include <map>
#include <string>

namespace engine {

namespace {

// A channel without keys does not count as animated, so it neither gets sampled nor overwrites the
// transform.
uint8_t channelsOf(const BoneTrack& track) {
    return static_cast<uint8_t>((track.position.empty() ? 0 : BoneBindings::kPosition) |
                                (track.rotation.empty() ? 0 : BoneBindings::kRotation) |
                                (track.scale.empty() ? 0 : BoneBindings::kScale));
}

void blendBone(BoneBindings::BonePose& bone, const BoneBindings::BonePose& other, uint8_t channels,
               float weight) {
    if (channels & BoneBindings::kPosition) {
        bone.position = glm::mix(bone.position, other.position, weight);
    }
    if (channels & BoneBindings::kRotation) {
        bone.rotation = math::slerp(bone.rotation, other.rotation, weight);
    }
    if (channels & BoneBindings::kScale) {
        bone.scale = glm::mix(bone.scale, other.scale, weight);
    }
    // Marks the channels as set, so a later mix() or overlay() with this pose as the source
    // carries them on.
    bone.channels |= channels;
}

}  // namespace

void BoneBindings::bind(Transform& root,
                        const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
    // Everything is built in locals and moved into the members only after the last path was found,
    // so a throw leaves the old bindings whole.
    std::vector<Bone> bones;
    std::map<std::string, int, std::less<>> indexOfPath;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackBones;
    for (const auto& clip : clips) {
        std::vector<int>& indices = trackBones[clip.get()];
        // A clip listed twice starts its list afresh and keeps exactly one index per track.
        indices.clear();
        for (const BoneTrack& track : clip->bones()) {
            if (track.path.empty()) {
                indices.push_back(-1);
                continue;
            }
            // The size before the push is the index the new bone will get. Clips that name the
            // same path share one bone, whose channels become the union of theirs.
            auto [it, added] = indexOfPath.try_emplace(track.path, static_cast<int>(bones.size()));
            if (added) {
                Transform* bone = root.find(track.path);
                if (!bone) {
                    std::string file = clip->sourceFile().empty() ? "clip '" + clip->name() + "'"
                                                                  : clip->sourceFile();
                    throw ContentError(
                        file, track.jsonPath.empty() ? "" : track.jsonPath + "/path",
                        "bone '" + track.path + "' not found below '" + root.name() + "'");
                }
                bones.push_back({Ref<Transform>(bone), 0});
            }
            bones[static_cast<size_t>(it->second)].channels |= channelsOf(track);
            indices.push_back(it->second);
        }
    }
    bones_ = std::move(bones);
    trackBones_ = std::move(trackBones);
    rest_.clear();
    for (const Bone& bone : bones_) {
        Transform& transform = *bone.transform;
        // Reads the transforms as they stand now, so binding while a pose is applied makes that
        // pose the rest pose.
        rest_.push_back(
            {transform.localPosition(), transform.localRotation(), transform.localScale(), 0});
    }
}

void BoneBindings::clear() {
    bones_.clear();
    rest_.clear();
    trackBones_.clear();
}

// A clip that was not bound leaves the pose untouched. The pose needs one entry per bound bone, as
// restPose() has, because indices are not checked.
void BoneBindings::sample(const AnimationClip& clip, float time, Pose& pose) const {
    auto found = trackBones_.find(&clip);
    if (found == trackBones_.end()) {
        return;
    }
    const std::vector<BoneTrack>& tracks = clip.bones();
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The index list runs parallel to the clip's tracks, which is why bind() stores -1 for the
        // root track instead of leaving it out.
        int index = found->second[i];
        if (index < 0) {
            continue;
        }
        const BoneTrack& track = tracks[i];
        BonePose& bone = pose[static_cast<size_t>(index)];
        if (!track.position.empty()) {
            bone.position = AnimationClip::sample(track.position, time);
        }
        if (!track.rotation.empty()) {
            bone.rotation = AnimationClip::sample(track.rotation, time);
        }
        if (!track.scale.empty()) {
            bone.scale = AnimationClip::sample(track.scale, time);
        }
        bone.channels |= channelsOf(track);
    }
}

void BoneBindings::mix(Pose& pose, const Pose& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        // Uses the union of channels, so one that a single side has set fades to or from the value
        // the other side holds, its rest value if it began as the rest pose. The other pose must
        // be at least as long.
        blendBone(pose[i], other[i], pose[i].channels | other[i].channels, weight);
    }
}

void BoneBindings::overlay(Pose& pose, const Pose& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        // Channels the upper pose has not set keep the lower value at any weight, so a layer can
        // move some bones and leave the others alone.
        blendBone(pose[i], other[i], other[i].channels, weight);
    }
}

void BoneBindings::apply(const Pose& pose) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* transform = bones_[i].transform.get();
        if (!transform) {
            continue;
        }
        // Takes the channels bound by any clip, not those marked in the pose. A channel the
        // playing clip leaves out is thus written back to its rest value, while channels no clip
        // animates stay free for other code to set.
        uint8_t channels = bones_[i].channels;
        if (channels & kPosition) {
            transform->setLocalPosition(pose[i].position);
        }
        if (channels & kRotation) {
            transform->setLocalRotation(pose[i].rotation);
        }
        if (channels & kScale) {
            transform->setLocalScale(pose[i].scale);
        }
    }
}

}  // namespace engine
