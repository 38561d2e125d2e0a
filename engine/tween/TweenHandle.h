#pragma once
// Handle of a tween or sequence: whether it still runs, pause, play, kill, and the options both
// share. A generation-checked id, cheap to copy and safe to keep after its tween ended (calls
// are then harmless; it never reaches another tween). Main thread only.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class TweenStore;

/// How a tween repeats: from the start each time, back and forth, or by adding the change.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

/// The frame phase a tween advances in: the normal update, the late update, or each fixed
/// step (a fixed tween advances by the fixed step and follows game time even when unscaled).
enum class UpdateType : uint8_t { Normal, Late, Fixed };

struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    bool operator==(const TweenId&) const = default;
};

class TweenHandle {
public:
    TweenHandle() = default;

    /// True until the tween completes or is killed (also while paused or waiting its delay).
    bool isActive() const;
    /// Active and not paused (a tween inside a sequence plays when its outermost sequence does).
    bool isPlaying() const;
    /// Ends the tween. With `complete` it first jumps to its end value (the end of the current
    /// loop when endless) and calls its on-complete; without, the value stays where it is.
    void kill(bool complete = false);
    /// Pause and play act on independent tweens; a sequence drives the tweens inside it.
    void pause();
    void play();

    TweenId id() const { return id_; }

protected:
    TweenHandle(std::weak_ptr<TweenStore> store, TweenId id) : store_(std::move(store)), id_(id) {}

    void applyEase(Ease ease);
    void applyDelay(float seconds);
    void applyLoops(int count, LoopType type);
    void applyUpdateType(UpdateType type);
    void applyUnscaledTime(bool unscaled);
    void applyTarget(ObjectId target);
    void applyOnUpdate(std::function<void()> callback);
    void applyOnStepComplete(std::function<void()> callback);
    void applyOnComplete(std::function<void()> callback);

    std::shared_ptr<TweenStore> store() const { return store_.lock(); }

private:
    friend class Sequence;

    std::weak_ptr<TweenStore> store_;
    TweenId id_;
};

/// The shared options, returning the handle's own type so that calls chain.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    /// The easing curve (a sequence's easing warps the time of the whole sequence).
    Self& setEase(Ease ease) {
        applyEase(ease);
        return self();
    }
    /// Seconds to wait before the first loop; the start value is read when the wait ends.
    Self& setDelay(float seconds) {
        applyDelay(seconds);
        return self();
    }
    /// Plays `count` times (-1 endless); a sequence loops with Restart or Yoyo.
    Self& setLoops(int count, LoopType type = LoopType::Restart) {
        applyLoops(count, type);
        return self();
    }
    Self& setUpdateType(UpdateType type) {
        applyUpdateType(type);
        return self();
    }
    /// Advances with unscaled time, so it runs on while the time scale is 0.
    Self& setUnscaledTime(bool unscaled = true) {
        applyUnscaledTime(unscaled);
        return self();
    }
    /// The object the tween animates: once it is destroyed the tween is killed (quietly in
    /// safe mode).
    Self& setTarget(Ref<Object> target) {
        applyTarget(target.id());
        return self();
    }
    /// Called after each step's value is written.
    Self& onUpdate(std::function<void()> callback) {
        applyOnUpdate(std::move(callback));
        return self();
    }
    /// Called at the end of each loop.
    Self& onStepComplete(std::function<void()> callback) {
        applyOnStepComplete(std::move(callback));
        return self();
    }
    /// Called once when the last loop ends (or when killed with completion).
    Self& onComplete(std::function<void()> callback) {
        applyOnComplete(std::move(callback));
        return self();
    }

protected:
    TweenOptions() = default;
    TweenOptions(std::weak_ptr<TweenStore> store, TweenId id) : TweenHandle(std::move(store), id) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
