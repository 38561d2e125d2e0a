// TweenStore, part two: update passes, timelines stepped forwards and back, sequences driving
// their children, and the handling of failures and lost targets.

#include "engine/tween/TweenStore.h"

#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using TL = TweenTimeline;
// A time this close to a boundary counts as having reached it, so rounding in summed deltas can't
// hold a loop's end back for another step.
constexpr double kTolerance = kTweenTimeTolerance;
// Dead records wait for compaction, and nested ones are stepped by their sequence through
// driveChild. Stepping them in the pass as well would advance them twice.
constexpr uint16_t kNotDriven = TL::kDead | TL::kNested;

// Keeps the pass depth right however a pass ends.
struct PassScope {
    explicit PassScope(int& depth) : depth(depth) { ++depth; }
    ~PassScope() { --depth; }
    int& depth;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Passes

void TweenStore::update(UpdateType type, double scaledDelta, double unscaledDelta) {
    // A callback may call update() during a pass. Compacting then would move records that the
    // outer pass is still walking, so only the outermost call does it.
    if (passDepth_ == 0) {
        compact();
    }
    // Comes after the compaction, so killed tweens are cleared away even when nothing of this type
    // is left to step.
    if (independent_[int(type)] == 0) {
        return;
    }
    {
        PassScope scope(passDepth_);
        std::apply(
            [&](auto&... records) {
                (updateRecords(records, type, scaledDelta, unscaledDelta), ...);
            },
            tracks_);
        // Sequences go last, so where a sequence's child and an independent tween write the same
        // property in one pass, the child's value stays.
        updateRecords(sequences_, type, scaledDelta, unscaledDelta);
    }
    // The scope above has closed by now, so a depth of 0 means that no outer pass remains.
    if (passDepth_ == 0) {
        compact();
    }
}

template <class Records>
void TweenStore::updateRecords(Records& records, UpdateType type, double scaledDelta,
                               double unscaledDelta) {
    auto step = [&](auto& node) {
        TweenTimeline& timeline = node.timeline;
        if (timeline.updateType != type || (timeline.flags & kNotDriven) != 0) {
            return;
        }
        // Checked before the pause flag, so a paused tween whose target is gone is killed as well.
        if (!timeline.target.isNull() && !targetAlive(timeline)) {
            return;
        }
        if (!timeline.has(TL::kPaused)) {
            forward(node, timeline.has(TL::kUnscaled) ? unscaledDelta : scaledDelta);
        }
    };
    // Records made during the pass start with the next one. A failing record is killed and
    // the pass goes on after it (the try stays out of the loop).
    size_t end = records.size();
    size_t next = 0;
    while (next < end) {
        size_t current = next;
        try {
            records.forEach(next, end, [&](auto& node, size_t index) {
                // Remembers which record was being stepped, so the handlers below know what to
                // kill and where to resume. If record 2 of 5 throws, it is killed and the walk
                // restarts at 3.
                current = index;
                step(node);
            });
            return;
        } catch (const MissingReferenceError& error) {
            // MissingReferenceError is itself a std::exception, so it has to be caught first to be
            // told apart.
            fail(records[current].timeline.slot, error, true);
        } catch (const std::exception& error) {
            fail(records[current].timeline.slot, error, false);
        }
        next = current + 1;
    }
}

// ---------------------------------------------------------------------------------------
// Timelines

// The common step (inside a loop, nothing to do but write the value) stays inline.
template <class Node>
inline void TweenStore::forward(Node& node, double delta) {
    TweenTimeline& timeline = node.timeline;
    // One comparison tests for entered and not complete. With duration 1 and local 0.5, a delta of
    // 0.1 stays on this path; a delta of 0.5 reaches the end and goes through
    // forwardThroughEvents.
    if ((timeline.flags & (TL::kEntered | TL::kComplete)) == TL::kEntered &&
        timeline.local + delta < timeline.duration - kTolerance) {
        timeline.local += delta;
        apply(node);
        // The setter just called may have killed this tween, and a dead tween calls nothing more.
        if (timeline.has(TL::kHasOnUpdate) && !timeline.has(TL::kDead)) {
            fire(timeline.slot, Callback::Update);
        }
        return;
    }
    forwardThroughEvents(node, delta);
}

// Handles what the fast path can't: the delay, the first entry, and one or more loop ends within a
// single step.
template <class Node>
void TweenStore::forwardThroughEvents(Node& node, double delta) {
    TweenTimeline& timeline = node.timeline;
    if (!timeline.has(TL::kEntered)) {
        // Until entry, local counts the delay. With a delay of 0.5 and 0.4 already waited, a delta
        // of 0.3 enters the tween and leaves 0.2 to play.
        double waited = timeline.local + delta;
        if (waited < double(timeline.delay) - kTolerance) {
            timeline.local = waited;
            return;
        }
        // Entry may come a hair before the delay is over, within the tolerance; the time left over
        // must not turn negative.
        delta = std::max(0.0, waited - timeline.delay);
        timeline.local = 0;
        timeline.loop = 0;
        timeline.set(TL::kEntered, true);
        enter(node);
        // Entering calls the getter, which is user code and may kill the tween.
        if (timeline.has(TL::kDead)) {
            return;
        }
    }
    timeline.local += delta;
    // A long step can cross several loops: with duration 1, three loops and a delta of 2.5, two
    // loops end here and the third stands at 0.5.
    while (timeline.local >= timeline.duration - kTolerance) {
        if (!endLoop(node)) {
            return;
        }
    }
    apply(node);
    if (timeline.has(TL::kHasOnUpdate) && !timeline.has(TL::kDead)) {
        fire(timeline.slot, Callback::Update);
    }
}

// The current loop has run out: finishes the tween, or starts the next loop. False when the
// step is over (finished, refused or killed by a callback).
template <class Node>
bool TweenStore::endLoop(Node& node) {
    TweenTimeline& timeline = node.timeline;
    // With no length, local would be at the end after each loop and the caller's while would never
    // stop.
    if (timeline.endless() && timeline.zeroLength()) {
        report(LogLevel::Error, std::is_same_v<Node, SequenceRecord>
                                    ? "An endless sequence of length 0 was refused"
                                    : "An endless tween of duration 0 was refused");
        killSlot(timeline.slot);
        return false;
    }
    // The loop index starts at 0, so with three loops the one at index 2 is the last.
    if (!timeline.endless() && timeline.loop + 1 >= timeline.loops) {
        finish(node);
        return false;
    }
    // Kept aside because the end of the loop is applied at exactly the duration; the next loop
    // then starts with the surplus. It is held at 0 or more since a loop may end just short of its
    // duration.
    double overshoot = std::max(0.0, timeline.local - timeline.duration);
    timeline.local = timeline.duration;
    // A sequence must pass the end of the loop for its callbacks; a tween only writes its
    // end value for someone who listens to the loop's end.
    if (std::is_same_v<Node, SequenceRecord> || timeline.has(TL::kHasOnStepComplete)) {
        apply(node);
        if (timeline.has(TL::kDead)) {
            return false;
        }
    }
    fire(timeline.slot, Callback::StepComplete);
    if (timeline.has(TL::kDead)) {
        return false;
    }
    timeline.local = overshoot;
    ++timeline.loop;
    if (timeline.endless() && timeline.loopType != LoopType::Incremental) {
        timeline.loop &= 1;  // only whether it runs back matters; keeps the count bounded
    }
    // A restarting sequence resets its children here, which runs their setters, so the tween may
    // be dead afterwards.
    beginLoop(node);
    return !timeline.has(TL::kDead);
}

// Time beyond the last loop is dropped and the value is written at exactly the duration. Complete
// is set before the callbacks run, so isPlaying() already answers false inside them.
template <class Node>
void TweenStore::finish(Node& node) {
    TweenTimeline& timeline = node.timeline;
    timeline.local = timeline.duration;
    timeline.set(TL::kComplete, true);
    apply(node);
    // Any of these may kill the tween, so the flag is tested before each one.
    for (Callback which : {Callback::Update, Callback::StepComplete, Callback::Complete}) {
        if (timeline.has(TL::kDead)) {
            return;
        }
        fire(timeline.slot, which);
    }
    // A finished child stays alive, because its sequence may loop or run back and need it again.
    // It goes when the sequence is killed.
    if (!timeline.has(TL::kNested)) {
        killSlot(timeline.slot);
    }
}

// Jumps straight to the end for kill() with completion. Unlike finish(), it does not call
// on-step-complete, and it kills a nested tween too.
template <class Node>
void TweenStore::completeNow(Node& node) {
    TweenTimeline& timeline = node.timeline;
    // A tween that never began still needs its start and end resolved before its final value can
    // be worked out.
    if (!timeline.has(TL::kEntered)) {
        timeline.set(TL::kEntered, true);
        timeline.local = 0;
        timeline.loop = 0;
        enter(node);
    }
    // Jumps to the last loop, so the value written is the one where the whole run would end. An
    // endless tween has no last loop and completes the one it is in.
    if (!timeline.endless()) {
        timeline.loop = std::max(0, timeline.loops - 1);
    }
    timeline.local = timeline.duration;
    timeline.set(TL::kComplete, true);
    apply(node);
    for (Callback which : {Callback::Update, Callback::Complete}) {
        if (timeline.has(TL::kDead)) {
            return;
        }
        fire(timeline.slot, which);
    }
    killSlot(timeline.slot);
}

// Moves a nested node back to `position` (seconds since its own start), writing the value
// there; nothing is called but on-update.
template <class Node>
void TweenStore::rewind(Node& node, double position) {
    TweenTimeline& timeline = node.timeline;
    // Still waiting in its delay: nothing has been written yet, so only the clock moves.
    if (!timeline.has(TL::kEntered)) {
        timeline.local = position;
        return;
    }
    timeline.set(TL::kComplete, false);
    // Back into the delay: the start value is written, and the node must enter again when time
    // moves forwards.
    if (position < double(timeline.delay)) {
        resetToStart(node);
        timeline.set(TL::kEntered, false);
        timeline.local = position;
        return;
    }
    double inLoops = position - timeline.delay;
    int last = std::max(0, timeline.loops - 1);
    // With delay 0.5, duration 1 and three loops, position 2 gives 1.5 seconds of loops: loop 1 at
    // 0.5. Position 3.5 would give loop 3, which the limit turns into the end of loop 2. A zero
    // length would mean dividing by 0, so it takes the last loop directly.
    int loop = timeline.zeroLength() ? last : std::min(int(inLoops / timeline.duration), last);
    timeline.loop = loop;
    timeline.local =
        timeline.zeroLength() ? 0 : std::min(timeline.duration, inLoops - loop * timeline.duration);
    apply(node);
    if (timeline.has(TL::kHasOnUpdate) && !timeline.has(TL::kDead)) {
        fire(timeline.slot, Callback::Update);
    }
}

// Resolves start and end once in a tween's life. Started survives resets, so a child that is
// replayed by a looping sequence keeps its first start value and a relative end isn't offset a
// second time.
template <class K>
void TweenStore::enter(TweenTrack<K>& track) {
    TweenTimeline& timeline = track.timeline;
    if (timeline.has(TL::kStarted)) {
        return;
    }
    track.start = K::read((*track.getter)());
    if (timeline.has(TL::kRelative)) {
        track.end = K::offset(track.start, track.end);
    }
    // Needs the final start and end, so it comes after both are settled.
    K::prepare(track);
    timeline.set(TL::kStarted, true);
}

template <class K>
void TweenStore::resetToStart(TweenTrack<K>& track) {
    TweenTimeline& timeline = track.timeline;
    timeline.loop = 0;
    timeline.local = 0;
    // A tween that hasn't started has no start value to write yet.
    if (timeline.has(TL::kStarted)) {
        apply(track);
    }
}

// Takes the set's own address instead of holding on to the slot: a callback may create tweens and
// make slots_ reallocate, while the set stays where it is.
void TweenStore::fire(uint32_t slot, Callback which) {
    // The set stays alive while it runs: a replaced set is retired, a dead slot's is kept
    // until the compaction after the pass.
    Callbacks* callbacks = slots_[slot].callbacks.get();
    if (!callbacks) {
        return;
    }
    std::function<void()>& callback = which == Callback::Update         ? callbacks->onUpdate
                                      : which == Callback::StepComplete ? callbacks->onStepComplete
                                                                        : callbacks->onComplete;
    if (callback) {
        callback();
    }
}

// Kills the tween when its target is gone and returns false, so callers must stop stepping it.
// Safe mode does this without a log line.
bool TweenStore::targetAlive(const TweenTimeline& timeline) {
    if (Object::find(timeline.target)) {
        return true;
    }
    if (!safeMode) {
        report(LogLevel::Error, "A tween was killed: its target was destroyed");
    }
    killSlot(timeline.slot);
    return false;
}

// In safe mode a missing reference ends the tween quietly; other errors are reported in either
// mode. The tween is killed in all cases.
void TweenStore::fail(uint32_t slot, const std::exception& error, bool missingReference) {
    if (!missingReference || !safeMode) {
        report(LogLevel::Error, fmt::format("A tween was killed: {}", error.what()));
    }
    killSlot(slot);
}

// Keeps a failing child from taking its sequence down: the child alone is killed and the caller
// goes on. Exceptions not derived from std::exception still pass through.
template <class F>
void TweenStore::guarded(uint32_t slot, F&& step) {
    try {
        step();
    } catch (const MissingReferenceError& error) {
        fail(slot, error, true);
    } catch (const std::exception& error) {
        fail(slot, error, false);
    }
}

// An id that no longer resolves is ignored. Without `complete` the tween stops at its current
// value and no callback runs; with it, an exception thrown on the way to the end is caught and
// reported as in a pass.
void TweenStore::kill(TweenId id, bool complete) {
    Slot* slot = find(id);
    if (!slot) {
        return;
    }
    if (!complete) {
        killSlot(id.index);
        return;
    }
    guarded(id.index, [&] { visit(*slot, [&](auto& node) { completeNow(node); }); });
}

// ---------------------------------------------------------------------------------------
// Sequences

void TweenStore::apply(SequenceRecord& sequence) {
    const TweenTimeline& timeline = sequence.timeline;
    drive(sequence, timeline.duration * double(ease(timeline.ease, timeline.progress())));
}

void TweenStore::beginLoop(SequenceRecord& sequence) {
    // Only Restart puts the children back. Otherwise they stay at the end of the loop, and drive()
    // rewinds them as the playhead falls.
    if (sequence.timeline.loopType == LoopType::Restart) {
        resetToStart(sequence);
    }
}

void TweenStore::resetToStart(SequenceRecord& sequence) {
    auto& children = sequence.children;
    // Goes from the last child to the first, so where several write the same property, the
    // earliest one's start value is what remains. The dead test is repeated because a setter may
    // kill the sequence.
    for (size_t i = children.size(); i-- > 0 && !sequence.timeline.has(TL::kDead);) {
        if (children[i].begun) {
            resetChild(children[i]);
        }
    }
    sequence.playhead = 0;
}

// Brings every child to the sequence's eased position `playhead`: in start order when it
// moved forwards, in reverse order when it moved back, so the latest child's value wins.
void TweenStore::drive(SequenceRecord& sequence, double playhead) {
    // An unchanged playhead counts as forwards, so a callback placed at 0 is called even on a
    // first step that stays at 0.
    bool forwards = playhead >= sequence.playhead;
    sequence.playhead = playhead;
    auto& children = sequence.children;
    size_t count = children.size();
    // With children at 0 and 2, moving from 3 back to 1 first resets the second child and then
    // rewinds the first to 1.
    for (size_t n = 0; n < count && !sequence.timeline.has(TL::kDead); ++n) {
        SequenceChild& child = children[forwards ? n : count - 1 - n];
        double target = playhead - child.at;
        if (forwards && target < 0) {
            return;  // in start order: nothing further has begun either
        }
        driveChild(child, target, forwards);
    }
}

void TweenStore::driveChild(SequenceChild& child, double target, bool forwards) {
    // Moving back, a child that never began has nothing to undo.
    if (!forwards && !child.begun) {
        return;
    }
    // Only reached when moving back, since drive() stops at the first child ahead of the playhead
    // when moving forwards.
    if (target < 0) {
        resetChild(child);
        return;
    }
    if (child.id.isNull()) {
        // The mark limits the callback to one call each time the playhead passes forwards. Moving
        // back over it clears the mark through resetChild without calling it.
        if (!child.begun) {
            child.begun = true;
            callSequenceCallback(child);
        }
        return;
    }
    Slot* slot = find(child.id);
    // A child killed on its own is skipped; its time in the sequence remains as a gap.
    if (!slot) {
        return;
    }
    // Limits the target to the child's length and snaps to it when close, so the child gets its
    // full time and can finish.
    double to = target >= child.length - kTolerance ? child.length : target;
    guarded(child.id.index, [&] {
        visit(*slot, [&](auto& node) {
            TweenTimeline& timeline = node.timeline;
            // The pass skips nested tweens, so a child's lost target is noticed here.
            if (!timeline.target.isNull() && !targetAlive(timeline)) {
                return;
            }
            if (!child.begun) {
                child.begun = true;
                // The child's clock is at 0, so the whole distance is one step. If the playhead
                // jumps 5 seconds past the start of a child of length 2, the child gets 2 and
                // finishes at once.
                forward(node, to);
                return;
            }
            double from = timeline.position();
            // A completed child isn't stepped again while the playhead moves on, so its callbacks
            // don't repeat; rewind() clears the flag. When the position is unchanged, nothing is
            // written.
            if (to > from && !timeline.has(TL::kComplete)) {
                forward(node, to - from);
            } else if (to < from) {
                rewind(node, to);
            }
        });
    });
}

// Takes a child back to before its start: its start value is written and it begins again
// when the playhead next reaches it.
void TweenStore::resetChild(SequenceChild& child) {
    // Cleared before the lookup, since for a callback child this is the whole reset.
    child.begun = false;
    Slot* slot = child.id.isNull() ? nullptr : find(child.id);
    if (!slot) {
        return;
    }
    guarded(child.id.index, [&] {
        visit(*slot, [&](auto& node) {
            TweenTimeline& timeline = node.timeline;
            // A child that is still in its delay has written nothing, so there is no value to put
            // back. For a nested sequence, this call resets its own children in turn.
            if (timeline.has(TL::kEntered)) {
                resetToStart(node);
            }
            // Cleared after the start value is written, so the next forward step goes through the
            // delay and enter() again.
            timeline.set(TL::kEntered, false);
            timeline.set(TL::kComplete, false);
            timeline.local = 0;
            timeline.loop = 0;
        });
    });
}

// A failing callback doesn't stop the sequence, and it has no slot of its own to kill. It was
// marked as begun before the call, so it isn't tried again until the playhead has gone back before
// it or the sequence has been reset.
void TweenStore::callSequenceCallback(SequenceChild& child) {
    try {
        child.callback();
    } catch (const MissingReferenceError& error) {
        if (!safeMode) {
            report(LogLevel::Error, fmt::format("A sequence callback failed: {}", error.what()));
        }
    } catch (const std::exception& error) {
        report(LogLevel::Error, fmt::format("A sequence callback failed: {}", error.what()));
    }
}

}  // namespace engine
