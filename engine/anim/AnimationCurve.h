#pragma once
// A float curve of keyframes with Hermite tangents, evaluated at a time: clip curves, speed
// curves of path followers and other designer-tuned values. A plain value type.

#include <vector>

namespace engine {

/// One key: its time, its value and the slopes (value per unit time) arriving and leaving.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// How a curve continues before its first key and after its last one.
enum class CurveWrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// `value` from t0 to t1.
    static AnimationCurve constant(float t0, float t1, float value);
    /// From (t0, v0) to (t1, v1), leaving and arriving with a flat slope.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    /// The value at `time`; 0 without keys, the key's value with one key.
    float evaluate(float time) const;

    /// Inserts a key in time order and returns its index.
    int addKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    CurveWrapMode preWrapMode() const { return preWrapMode_; }
    void setPreWrapMode(CurveWrapMode mode) { preWrapMode_ = mode; }
    CurveWrapMode postWrapMode() const { return postWrapMode_; }
    void setPostWrapMode(CurveWrapMode mode) { postWrapMode_ = mode; }

private:
    float wrapTime(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrapMode preWrapMode_ = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode_ = CurveWrapMode::Clamp;
};

}  // namespace engine
