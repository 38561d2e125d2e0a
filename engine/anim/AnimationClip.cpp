/*
 * Stores the tracks and curves of one clip and samples them at a time. Adding a track or curve
 * also raises keyedLength_, so length() can answer without scanning keys. Bone tracks are sorted
 * as they are added, which the binary search behind both sample overloads relies on. rootMotion
 * builds on the same sampling, reading the track whose path is empty.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void sortKeys(std::vector<TrackKey<T>>& keys) {
    // Stable, so keys that share a time keep the order they were given in; such a pair makes a
    // sudden jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TrackKey<T>& a, const TrackKey<T>& b) { return a.time < b.time; });
}

template <class T>
float lastTime(const std::vector<TrackKey<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

/// The last key at or before `time` (the first key for earlier times) and the fraction of
/// the way to the key after it (0 at or past the last key).
template <class T>
std::pair<size_t, float> locate(const std::vector<TrackKey<T>>& keys, float time) {
    // Finds the first key strictly after `time`. With keys at 0, 1 and 3 and time 2, that is the
    // key at 3, so the index is 1 and the fraction (2 - 1) / (3 - 1) = 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TrackKey<T>& key) { return t < key.time; });
    if (next == keys.begin()) {
        return {0, 0.0f};
    }
    size_t index = static_cast<size_t>(next - keys.begin()) - 1;
    if (next == keys.end()) {
        return {index, 0.0f};
    }
    float span = next->time - keys[index].time;
    return {index, span > 0 ? (time - keys[index].time) / span : 0.0f};
}

}  // namespace

RootMotion RootMotion::then(const RootMotion& next) const {
    // The position of `next` is in the frame where this motion ends, so it is turned by this
    // rotation before it is added.
    return {position + rotation * next.position, glm::normalize(rotation * next.rotation)};
}

float AnimationClip::length() const {
    if (length_ > 0) {
        return length_;
    }
    if (keyedLength_ > 0) {
        return keyedLength_;
    }
    return 1.0f / (frameRate_ > 0 ? frameRate_ : 60.0f);
}

void AnimationClip::addBone(BoneTrack track) {
    sortKeys(track.position);
    sortKeys(track.rotation);
    sortKeys(track.scale);
    keyedLength_ = std::max(
        {keyedLength_, lastTime(track.position), lastTime(track.rotation), lastTime(track.scale)});
    if (track.path.empty()) {
        // Taken before the push, so it is the index the track is about to get. An index stays
        // valid when the vector grows.
        rootTrack_ = static_cast<int>(bones_.size());
    }
    bones_.push_back(std::move(track));
}

const BoneTrack* AnimationClip::findBone(std::string_view path) const {
    for (const BoneTrack& track : bones_) {
        if (track.path == path) {
            return &track;
        }
    }
    return nullptr;
}

void AnimationClip::addCurve(std::string name, AnimationCurve curve) {
    if (!curve.keys().empty()) {
        keyedLength_ = std::max(keyedLength_, curve.keys().back().time);
    }
    curves_.push_back({std::move(name), std::move(curve)});
}

Vec3 AnimationClip::sample(const std::vector<TrackKey<Vec3>>& keys, float time) {
    if (keys.empty()) {
        return Vec3(0);
    }
    auto [index, fraction] = locate(keys, time);
    // Also covers the last key, where index + 1 would be past the end.
    if (fraction <= 0) {
        return keys[index].value;
    }
    return glm::mix(keys[index].value, keys[index + 1].value, fraction);
}

Quat AnimationClip::sample(const std::vector<TrackKey<Quat>>& keys, float time) {
    if (keys.empty()) {
        return math::kIdentity;
    }
    auto [index, fraction] = locate(keys, time);
    if (fraction <= 0) {
        return keys[index].value;
    }
    return math::slerp(keys[index].value, keys[index + 1].value, fraction);
}

float AnimationClip::sampleCurve(std::string_view name, float time) const {
    for (const NamedCurve& curve : curves_) {
        if (curve.name == name) {
            return curve.curve.evaluate(time);
        }
    }
    return 0;
}

RootMotion AnimationClip::rootMotion(float from, float to) const {
    if (rootTrack_ < 0) {
        return {};
    }
    const BoneTrack& root = bones_[static_cast<size_t>(rootTrack_)];
    Quat start = sample(root.rotation, from);
    Quat inverseStart = glm::inverse(start);
    // The difference of the two positions is in the track's space; the inverse start rotation
    // brings it into the root's own frame at `from`.
    return {inverseStart * (sample(root.position, to) - sample(root.position, from)),
            glm::normalize(inverseStart * sample(root.rotation, to))};
}

}  // namespace engine
