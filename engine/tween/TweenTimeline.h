#pragma once
// Internal to the tween module: the timing state every tween and sequence carries (delay,
// loops, where it is, its flags), kept small because the update loop walks it every step.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace engine {

/// Times closer than this to a loop's end count as its end (fixed steps of 0.02 s, summed,
/// fall a hair short of round numbers).
inline constexpr double kTweenTimeTolerance = 1e-6;

struct TweenTimeline {
    enum Flag : uint16_t {
        kPaused = 1 << 0,
        kUnscaled = 1 << 1,
        kNested = 1 << 2,    // driven by a sequence
        kEntered = 1 << 3,   // delay over, loops running
        kStarted = 1 << 4,   // start value read (once per life)
        kComplete = 1 << 5,  // last loop ended (a nested tween waits for its sequence)
        kDead = 1 << 6,      // killed; the record goes at the next compaction
        kHasOnUpdate = 1 << 7,
        kHasOnStepComplete = 1 << 8,
        kHasOnComplete = 1 << 9,
        kRelative = 1 << 10,
    };

    double local = 0;     // seconds into the current loop; before entering, into the delay
    double duration = 0;  // seconds of one loop, a sequence's length; set by setDuration
    float inverseDuration = 0;
    float delay = 0;    // seconds before the first loop
    int32_t loops = 1;  // -1: endless
    int32_t loop = 0;   // the current loop
    ObjectId target;
    uint32_t slot = 0;
    uint16_t flags = 0;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    RotateMode rotateMode = RotateMode::Shortest;  // Euler rotations only

    void setDuration(double seconds) {
        duration = seconds;
        inverseDuration = seconds > kTweenTimeTolerance ? float(1 / seconds) : 0.0f;
    }
    bool has(uint16_t flag) const { return (flags & flag) != 0; }
    void set(uint16_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
    bool endless() const { return loops < 0; }
    bool zeroLength() const { return duration <= kTweenTimeTolerance; }
    /// Seconds since the tween's own start, delay included.
    double position() const {
        return has(kEntered) ? double(delay) + loop * duration + local : local;
    }
    /// Delay and every loop (only meaningful when not endless).
    double length() const { return double(delay) + duration * (loops < 1 ? 1 : loops); }
    /// Linear progress through the current loop, mirrored on the way back of a yoyo; exactly 1
    /// (or 0) at a loop's end.
    float progress() const {
        float u = zeroLength() || local >= duration ? 1.0f : float(local) * inverseDuration;
        return (loopType == LoopType::Yoyo && (loop & 1)) ? 1 - u : u;
    }
    /// Loops of change already added (Incremental only).
    int increments() const { return loopType == LoopType::Incremental ? loop : 0; }
};

}  // namespace engine
