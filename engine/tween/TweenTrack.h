#pragma once
// Internal to the tween module: the record of one tween of a value kind (its timing, start,
// end and per-loop change, its setter and getter) and the kinds' value arithmetic.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSetter.h"
#include "engine/tween/TweenTimeline.h"

#include <cmath>
#include <functional>
#include <memory>

namespace engine {

enum class TweenKind : uint8_t { Float, Int, Vec2, Vec3, Color, Quat, Euler, Sequence };

template <class K>
struct TweenTrack {
    using Kind = K;
    using Value = typename K::Value;
    using Output = typename K::Output;

    TweenTimeline timeline;
    Value start{};
    Value end{};
    Value change{};  // per loop, set when the start value is read
    TweenSetter<Output> setter;
    std::unique_ptr<std::function<Output()>> getter;  // read once: kept out of the hot record

    /// The value at eased progress `f` of the current loop.
    Output evaluate(float f) const { return K::evaluate(*this, f, timeline.increments()); }
};

/// `rotation` raised to a whole power: the same turn `times` times.
inline Quat repeated(Quat rotation, int times) {
    float angle = glm::angle(rotation);
    if (times == 0 || angle < 1e-6f) {
        return math::kIdentity;
    }
    return glm::angleAxis(angle * float(times), glm::axis(rotation));
}

/// Values blended channel by channel: float, Vec2, Vec3 and Color.
template <class T, TweenKind Kind>
struct LinearKind {
    using Value = T;
    using Output = T;
    static constexpr TweenKind kKind = Kind;
    static Value read(const Output& current) { return current; }
    static Value offset(const Value& start, const Value& by) { return start + by; }
    static void prepare(TweenTrack<LinearKind>& t) { t.change = t.end - t.start; }
    static Output evaluate(const TweenTrack<LinearKind>& t, float f, int increments) {
        if (f == 1 && increments == 0) {
            return t.end;  // exactly, not start + (end - start)
        }
        return t.start + t.change * (f + float(increments));
    }
};

struct IntKind {
    using Value = int;
    using Output = int;
    static constexpr TweenKind kKind = TweenKind::Int;
    static Value read(Output current) { return current; }
    static Value offset(Value start, Value by) { return start + by; }
    static void prepare(TweenTrack<IntKind>& t) { t.change = t.end - t.start; }
    static Output evaluate(const TweenTrack<IntKind>& t, float f, int increments) {
        return int(std::lround(double(t.start) + double(t.change) * (double(f) + increments)));
    }
};

/// A rotation given as a quaternion: always the shortest way. Relative ends turn the start
/// by the end (start * end); the per-loop change is the turn from start to end.
struct QuatKind {
    using Value = Quat;
    using Output = Quat;
    static constexpr TweenKind kKind = TweenKind::Quat;
    static Value read(const Output& current) { return current; }
    static Value offset(const Value& start, const Value& by) { return start * by; }
    static void prepare(TweenTrack<QuatKind>& t) { t.change = t.end * glm::inverse(t.start); }
    static Output evaluate(const TweenTrack<QuatKind>& t, float f, int increments) {
        Quat q = glm::normalize(glm::slerp(t.start, t.end, f));
        return increments == 0 ? q : glm::normalize(repeated(t.change, increments) * q);
    }
};

/// A rotation given as Euler angles (degrees), written as a quaternion. Relative ends add
/// to the start's Euler angles.
struct EulerValue {
    Vec3 degrees{0};
    Quat rotation = math::kIdentity;
};

struct EulerKind {
    using Value = EulerValue;
    using Output = Quat;
    static constexpr TweenKind kKind = TweenKind::Euler;
    static Value read(const Output& current) { return {math::toEuler(current), current}; }
    static Value offset(const Value& start, const Value& by) {
        Vec3 degrees = start.degrees + by.degrees;
        return {degrees, math::fromEuler(degrees)};
    }
    static void prepare(TweenTrack<EulerKind>& t) {
        t.change = {t.end.degrees - t.start.degrees,
                    t.end.rotation * glm::inverse(t.start.rotation)};
    }
    static Output evaluate(const TweenTrack<EulerKind>& t, float f, int increments) {
        if (t.timeline.rotateMode == RotateMode::FullTurns) {
            return math::fromEuler(t.start.degrees + t.change.degrees * (f + float(increments)));
        }
        Quat q = glm::normalize(glm::slerp(t.start.rotation, t.end.rotation, f));
        return increments == 0 ? q : glm::normalize(repeated(t.change.rotation, increments) * q);
    }
};

using FloatKind = LinearKind<float, TweenKind::Float>;
using Vec2Kind = LinearKind<Vec2, TweenKind::Vec2>;
using Vec3Kind = LinearKind<Vec3, TweenKind::Vec3>;
using ColorKind = LinearKind<Color, TweenKind::Color>;

}  // namespace engine
