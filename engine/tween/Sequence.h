#pragma once
// Handle of a sequence made by TweenManager: a timeline of tweens, intervals and callbacks that
// plays as one tween. Build it before its first step (it plays at once); a tween added to it,
// fresh or running, is driven by it from then on. Main thread only.

#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    /// Places `tween` (a tween or a sequence) at the end of the timeline.
    Sequence& append(const TweenHandle& tween);
    /// Places `tween` at the start of the most recently appended or inserted one.
    Sequence& join(const TweenHandle& tween);
    /// Places `tween` at `seconds` from the sequence's start.
    Sequence& insert(float seconds, const TweenHandle& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& appendInterval(float seconds);
    /// Adds `seconds` of nothing at the start, moving everything later.
    Sequence& prependInterval(float seconds);
    /// Calls `callback` when the timeline reaches its present end.
    Sequence& appendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    static TweenId childId(const TweenHandle& tween, const std::shared_ptr<TweenStore>& store);
    Sequence(std::weak_ptr<TweenStore> store, TweenId id) : TweenOptions(std::move(store), id) {}
};

}  // namespace engine
