/*
 * Evaluates float curves by finding the segment around a time and blending its two keys with a
 * cubic. Keys are sorted on construction and addKey keeps that order, which the binary searches
 * need. Times outside the keys are first folded back by wrapTime according to the wrap mode of
 * that side.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

namespace {

bool earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float wrap(float offset, float span, CurveWrapMode mode) {
    switch (mode) {
        case CurveWrapMode::Loop:
            return math::repeat(offset, span);
        case CurveWrapMode::PingPong:
            return math::pingPong(offset, span);
        case CurveWrapMode::Clamp:
            break;
    }
    return std::clamp(offset, 0.0f, span);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    // With both slopes 0, a quarter of the way from 0 to 10 gives 1.5625, not 2.5.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::addKey(Keyframe key) {
    // A key whose time is already taken goes after the existing ones.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, earlier);
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::wrapTime(float time) const {
    float first = keys_.front().time;
    float span = keys_.back().time - first;
    // Keys that all share one time leave no range to wrap in.
    if (span <= 0) {
        return first;
    }
    if (time < first) {
        // Wrapping works on the offset from the first key. With keys from 2 to 6, clamped, time 9
        // has offset 7, which becomes 4 and so time 6.
        return first + wrap(time - first, span, preWrapMode_);
    }
    if (time > keys_.back().time) {
        return first + wrap(time - first, span, postWrapMode_);
    }
    return time;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    time = wrapTime(time);
    // The next key is strictly later than `time` and the one before it is not, so the span divided
    // by below is above 0.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, earlier);
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Cubic Hermite basis: values at both ends, slopes scaled to the segment's length.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
