/*
 * Creates, configures, nests and kills tweens and sequences. A handle resolves through find() to a
 * slot, and the slot's kind and index lead to the record, whose timeline holds the slot number in
 * return; compact() has to keep both directions in step. Killing only marks: the record and its
 * slot stay in place until compact() closes the gaps and frees the slots for reuse. The counters
 * of live, dead and independent tweens are shared with the update pass, which skips an update type
 * whose independent count is 0, so a change to nesting, update type or liveness must adjust them
 * too.
 */
#include "engine/tween/TweenStore.h"

#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using TL = TweenTimeline;

}  // namespace

// ---------------------------------------------------------------------------------------
// Slots and records

const TweenStore::Slot* TweenStore::find(TweenId id) const {
    // Index 0 is the null id. The bounds check must come before the lookup below.
    if (id.index == 0 || id.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[id.index];
    // A killed tween's slot may already serve another one, so the generation must match as well. A
    // handle {3, 1} stops resolving once slot 3 is killed and moves to generation 2.
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

// The result points into slots_, a vector that allocateSlot may grow. Don't hold it across a
// setter, getter or callback that could create a tween.
TweenStore::Slot* TweenStore::find(TweenId id) {
    return const_cast<Slot*>(std::as_const(*this).find(id));
}

// The generation is left alone on reuse: killSlot already raised it, which is what keeps old
// handles from matching the new tween.
uint32_t TweenStore::allocateSlot(TweenKind kind, uint32_t index) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.kind = kind;
    s.index = index;
    s.parent = 0;
    s.live = true;
    ++live_;
    // A new tween counts as independent under Normal. setUpdateType moves the count to another
    // type, and takeOver removes it when the tween enters a sequence.
    ++independent_[int(UpdateType::Normal)];
    return slot;
}

// NaN, infinite and negative times become 0. The replacement happens whether or not the log level
// lets the warning through.
float TweenStore::validSeconds(float seconds, const char* what) const {
    if (std::isfinite(seconds) && seconds >= 0) {
        return seconds;
    }
    report(LogLevel::Warning,
           fmt::format("A tween {} of {} seconds is not valid; using 0", what, seconds));
    return 0;
}

void TweenStore::report(LogLevel level, std::string_view text) const {
    if (level >= logLevel) {
        Log::write(level, text);
    }
}

// Throws before anything is stored, so a refused call leaves no record or slot behind. The record
// goes in first because the slot needs its index; the slot number is then written back into the
// record so that passes and compaction can get from record to slot.
template <class K>
TweenId TweenStore::createTrack(std::function<typename K::Output()> getter,
                                TweenSetter<typename K::Output> setter, typename K::Value end,
                                float duration, RotateMode mode) {
    if (!getter || !setter) {
        throw std::invalid_argument("A tween needs both a getter and a setter");
    }
    TweenTrack<K> track;
    track.timeline.setDuration(validSeconds(duration, "duration"));
    track.timeline.rotateMode = mode;
    track.end = end;
    track.setter = std::move(setter);
    track.getter = std::make_unique<std::function<typename K::Output()>>(std::move(getter));
    size_t index = tracks<K>().push(std::move(track));
    uint32_t slot = allocateSlot(K::kKind, uint32_t(index));
    tracks<K>()[index].timeline.slot = slot;
    return {slot, slots_[slot].generation};
}

// The template body lives in this file, so other files can only link against the kinds
// instantiated here. A new kind needs its line here, an entry in the tracks_ tuple and a case in
// visit().
template TweenId TweenStore::createTrack<FloatKind>(std::function<float()>, TweenSetter<float>,
                                                    float, float, RotateMode);
template TweenId TweenStore::createTrack<IntKind>(std::function<int()>, TweenSetter<int>, int,
                                                  float, RotateMode);
template TweenId TweenStore::createTrack<Vec2Kind>(std::function<Vec2()>, TweenSetter<Vec2>, Vec2,
                                                   float, RotateMode);
template TweenId TweenStore::createTrack<Vec3Kind>(std::function<Vec3()>, TweenSetter<Vec3>, Vec3,
                                                   float, RotateMode);
template TweenId TweenStore::createTrack<ColorKind>(std::function<Color()>, TweenSetter<Color>,
                                                    Color, float, RotateMode);
template TweenId TweenStore::createTrack<QuatKind>(std::function<Quat()>, TweenSetter<Quat>, Quat,
                                                   float, RotateMode);
template TweenId TweenStore::createTrack<EulerKind>(std::function<Quat()>, TweenSetter<Quat>,
                                                    EulerValue, float, RotateMode);

// Linked in the same two steps as a track: record first, then slot, then the slot number back into
// the record.
TweenId TweenStore::createSequence() {
    size_t index = sequences_.push(SequenceRecord{});
    uint32_t slot = allocateSlot(TweenKind::Sequence, uint32_t(index));
    sequences_[index].timeline.slot = slot;
    return {slot, slots_[slot].generation};
}

// Ends a tween without calling any of its callbacks. The record isn't moved or destroyed here, so
// a tween may be killed from inside its own setter or callback while the pass still holds a
// reference to it. A second kill is a no-op, so live_ and dead_ change once per tween.
void TweenStore::killSlot(uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.live) {
        return;
    }
    TweenTimeline& timeline = timelineOf(s);
    s.live = false;
    // From here on, handles to this tween no longer resolve, even before the slot is reused.
    ++s.generation;
    --live_;
    ++dead_;
    // A nested tween left the independent count in takeOver; taking it off again would make the
    // count too low and let update() skip tweens that still run.
    if (!timeline.has(TL::kNested)) {
        --independent_[int(timeline.updateType)];
    }
    timeline.set(TL::kDead, true);
    // Children are driven only by their sequence, so they die with it. The recursion covers
    // sequences within sequences, and find() skips children that were killed earlier.
    if (s.kind == TweenKind::Sequence) {
        for (const SequenceChild& child : sequences_[s.index].children) {
            if (find(child.id)) {
                killSlot(child.id.index);
            }
        }
    }
}

// Moves records, so it must not run while a pass is walking them; update() calls it only at pass
// depth 0.
void TweenStore::compact() {
    // Dead records cost a flag test per pass; closing the gaps moves every record behind
    // them, so it waits for a batch (or a quarter of the records) to make it worth it.
    constexpr int kBatch = 64;
    // With 40 live tweens, 9 dead ones wait (36 < 40) and 10 are compacted (40 >= 40). From 64
    // dead on, the live count no longer matters.
    if (dead_ > 0 && (dead_ >= kBatch || dead_ * 4 >= live_)) {
        auto compactRecords = [this](auto& records) {
            records.compact([](auto& record) { return record.timeline.has(TL::kDead); },
                            [this](auto& record) {
                                uint32_t slot = record.timeline.slot;
                                // A dead slot keeps its callbacks until this point, since one of
                                // them may have been running when the tween was killed. Only now
                                // does the slot become available to allocateSlot.
                                slots_[slot].callbacks.reset();
                                slots_[slot].parent = 0;
                                freeSlots_.push_back(slot);
                            },
                            [this](auto& record, size_t index) {
                                // A surviving record has moved; without the new index its handles
                                // would resolve to another record.
                                slots_[record.timeline.slot].index = uint32_t(index);
                            });
        };
        std::apply([&](auto&... records) { (compactRecords(records), ...); }, tracks_);
        compactRecords(sequences_);
        dead_ = 0;
    }
    // Runs even when the dead records are left waiting: with no pass running, replaced callback
    // sets can go.
    retired_.clear();
}

// ---------------------------------------------------------------------------------------
// Handle operations

bool TweenStore::isPlaying(TweenId id) {
    const Slot* slot = find(id);
    // A nested tween can be complete and still live, so a handle that resolves isn't enough to
    // count as playing.
    if (!slot || timelineOf(*slot).has(TL::kComplete)) {
        return false;
    }
    uint32_t root = id.index;
    // Only the outermost sequence can be paused, because takeOver clears the flag on a child and
    // setPaused ignores nested tweens. Its flag therefore answers for the whole tree.
    while (slots_[root].parent != 0) {
        root = slots_[root].parent;
    }
    return !timelineOf(slots_[root]).has(TL::kPaused);
}

void TweenStore::setPaused(TweenId id, bool paused) {
    if (Slot* slot = find(id)) {
        TweenTimeline& timeline = timelineOf(*slot);
        if (!timeline.has(TL::kNested)) {
            timeline.set(TL::kPaused, paused);
        }
    }
}

void TweenStore::setEase(TweenId id, Ease ease) {
    if (Slot* slot = find(id)) {
        timelineOf(*slot).ease = ease;
    }
}

// The sequence stores a child's length when it is added, so a later change of delay or loops would
// no longer fit the stored timing. That is why both setters refuse nested tweens.
void TweenStore::setDelay(TweenId id, float seconds) {
    if (Slot* slot = find(id)) {
        TweenTimeline& timeline = timelineOf(*slot);
        if (timeline.has(TL::kNested)) {
            throw std::logic_error("A tween inside a sequence takes its timing from the sequence");
        }
        timeline.delay = validSeconds(seconds, "delay");
    }
}

void TweenStore::setLoops(TweenId id, int count, LoopType type) {
    Slot* slot = find(id);
    if (!slot) {
        return;
    }
    if (slot->kind == TweenKind::Sequence && type == LoopType::Incremental) {
        throw std::invalid_argument("A sequence loops with Restart or Yoyo, not Incremental");
    }
    TweenTimeline& timeline = timelineOf(*slot);
    if (timeline.has(TL::kNested)) {
        throw std::logic_error("A tween inside a sequence takes its timing from the sequence");
    }
    // A negative count, whatever its size, is stored as -1 for endless; 0 is raised to 1, so a
    // tween plays at least once.
    timeline.loops = count < 0 ? -1 : std::max(count, 1);
    timeline.loopType = type;
}

void TweenStore::setUpdateType(TweenId id, UpdateType type) {
    if (Slot* slot = find(id)) {
        TweenTimeline& timeline = timelineOf(*slot);
        // Independent tweens are counted by update type, so the count moves along with the type. A
        // nested tween isn't counted, and only its field changes.
        if (!timeline.has(TL::kNested)) {
            --independent_[int(timeline.updateType)];
            ++independent_[int(type)];
        }
        timeline.updateType = type;
    }
}

void TweenStore::setUnscaled(TweenId id, bool unscaled) {
    if (Slot* slot = find(id)) {
        timelineOf(*slot).set(TL::kUnscaled, unscaled);
    }
}

void TweenStore::setTarget(TweenId id, ObjectId target) {
    if (Slot* slot = find(id)) {
        timelineOf(*slot).target = target;
    }
}

// Builds a new set from a copy of the old one, so replacing one callback keeps the other two. The
// old set moves to retired_ because destroying a std::function while it runs would pull its
// captures from under it.
void TweenStore::setCallback(TweenId id, Callback which, std::function<void()> callback) {
    Slot* slot = find(id);
    if (!slot) {
        return;
    }
    // The old set may be running right now (a callback replacing itself): retire it whole.
    auto fresh = slot->callbacks ? std::make_unique<Callbacks>(*slot->callbacks)
                                 : std::make_unique<Callbacks>();
    std::function<void()>& member = which == Callback::Update         ? fresh->onUpdate
                                    : which == Callback::StepComplete ? fresh->onStepComplete
                                                                      : fresh->onComplete;
    member = std::move(callback);
    uint16_t flag = which == Callback::Update         ? TL::kHasOnUpdate
                    : which == Callback::StepComplete ? TL::kHasOnStepComplete
                                                      : TL::kHasOnComplete;
    // Set from the stored function rather than to true: passing an empty function clears the flag,
    // and the step then skips that event.
    timelineOf(*slot).set(flag, bool(member));
    if (slot->callbacks) {
        retired_.push_back(std::move(slot->callbacks));
    }
    slot->callbacks = std::move(fresh);
}

void TweenStore::setRelative(TweenId id, bool relative) {
    Slot* slot = find(id);
    if (!slot) {
        return;
    }
    TweenTimeline& timeline = timelineOf(*slot);
    // Once started, the end value has already been resolved against the start, so changing the
    // flag would have no effect on it.
    if (timeline.has(TL::kStarted)) {
        throw std::logic_error("setRelative must come before the tween starts and before from()");
    }
    timeline.set(TL::kRelative, relative);
}

// Turns the given end into the start and the value read now into the end: with the current value
// at 10 and an end of 3, the tween runs from 3 to 10. The start value is written at once, not at
// the first update.
void TweenStore::applyFrom(TweenId id) {
    Slot* slot = find(id);
    if (!slot) {
        return;
    }
    visit(*slot, [](auto& node) {
        if constexpr (std::is_same_v<std::decay_t<decltype(node)>, SequenceRecord>) {
            throw std::logic_error("from() is for tweens, not sequences");
        } else {
            using K = typename std::decay_t<decltype(node)>::Kind;
            TweenTimeline& timeline = node.timeline;
            if (timeline.has(TL::kStarted) || timeline.has(TL::kNested)) {
                throw std::logic_error("from() must come before the tween starts");
            }
            auto current = K::read((*node.getter)());
            node.start = timeline.has(TL::kRelative) ? K::offset(current, node.end) : node.end;
            node.end = current;
            K::prepare(node);
            // Tells enter() that both ends are settled. Without it, enter() would read the getter
            // again, get the start value just written here, and animate from the wrong place.
            timeline.set(TL::kStarted, true);
            node.setter(node.evaluate(0));
        }
    });
}

// ---------------------------------------------------------------------------------------
// Sequence building

SequenceRecord* TweenStore::editable(TweenId sequence) {
    // Returns null for a sequence that has ended, which callers treat as nothing to do, and throws
    // for one that is playing or nested. drive() relies on this: it holds references into the
    // children while it calls user code, so the list must not change then.
    Slot* owner = find(sequence);
    if (!owner) {
        return nullptr;
    }
    SequenceRecord& record = sequences_[owner->index];
    // A positive local time before entry means that part of the delay has passed, which counts as
    // started too.
    if (record.timeline.has(TL::kEntered) || record.timeline.local > 0) {
        throw std::logic_error("A sequence cannot change once it has started playing");
    }
    if (record.timeline.has(TL::kNested)) {
        throw std::logic_error("A sequence cannot change once it is inside another");
    }
    return &record;
}

// A sequence can't be put inside one of its own descendants: the descendant is nested, so
// editable() has already refused it. Only direct self-insertion needs its own check.
void TweenStore::add(TweenId sequence, TweenId child, Placement placement, float seconds) {
    SequenceRecord* record = editable(sequence);
    if (!record) {
        return;
    }
    Slot* added = find(child);
    if (!added) {
        report(LogLevel::Warning, "A tween that had already ended was not added to a sequence");
        return;
    }
    if (child == sequence) {
        throw std::logic_error("A sequence cannot contain itself");
    }
    if (added->parent != 0) {
        throw std::logic_error("The tween is already inside a sequence");
    }
    // On a sequence with duration and lastStart at 0, appending a child of length 2 places it at
    // 0; joining one of length 3 also places it at 0 and raises the duration to 3; the next append
    // starts at 3.
    double at = placement == Placement::Append ? record->timeline.duration
                : placement == Placement::Join ? record->lastStart
                                               : double(validSeconds(seconds, "insert time"));
    takeOver(*record, sequence.index, child.index, at);
}

void TweenStore::takeOver(SequenceRecord& sequence, uint32_t sequenceSlot, uint32_t childSlot,
                          double at) {
    Slot& slot = slots_[childSlot];
    TweenTimeline& timeline = timelineOf(slot);
    // An endless child has no finite length to place in the sequence, so its loops are cut before
    // length() is read below.
    if (timeline.endless()) {
        report(LogLevel::Warning,
               "A tween with endless loops was added to a sequence; it plays one loop there");
        timeline.loops = 1;
    }
    // From here the sequence steps this tween and update passes skip it, so it leaves the count of
    // its update type.
    --independent_[int(timeline.updateType)];
    timeline.set(TL::kNested, true);
    // The child may have been playing already, so its clock and progress flags go back to the
    // beginning. Started is kept: a start value that was already read or set by from() is not read
    // again.
    timeline.set(TL::kPaused, false);
    timeline.set(TL::kEntered, false);
    timeline.set(TL::kComplete, false);
    timeline.local = 0;
    timeline.loop = 0;
    slot.parent = sequenceSlot;

    SequenceChild child;
    child.at = at;
    child.length = timeline.length();
    child.id = {childSlot, slot.generation};
    auto& children = sequence.children;
    // Finds the first child that starts later than `at`, so children with equal starts keep the
    // order they were added in. drive() depends on this sorting to stop early.
    auto place = std::upper_bound(children.begin(), children.end(), at,
                                  [](double t, const SequenceChild& c) { return t < c.at; });
    children.insert(place, std::move(child));
    // The next Join starts here, also after an Insert.
    sequence.lastStart = at;
    // The duration only grows: a child inserted within the existing length leaves it unchanged.
    sequence.timeline.setDuration(std::max(sequence.timeline.duration, at + timeline.length()));
}

void TweenStore::addInterval(TweenId sequence, float seconds, bool atStart) {
    SequenceRecord* record = editable(sequence);
    if (!record) {
        return;
    }
    double interval = validSeconds(seconds, "interval");
    // A leading interval shifts what is already there, including the start a later Join uses. A
    // trailing one only lengthens the sequence: from duration 3, an interval of 0.5 makes the next
    // Append start at 3.5.
    if (atStart) {
        for (SequenceChild& child : record->children) {
            child.at += interval;
        }
        record->lastStart += interval;
    }
    record->timeline.setDuration(record->timeline.duration + interval);
}

void TweenStore::addCallback(TweenId sequence, std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("A sequence callback must be callable");
    }
    SequenceRecord* record = editable(sequence);
    if (!record) {
        return;
    }
    // The child's id is left as it is by default, and driveChild takes a null id to mean a
    // callback. Neither the duration nor lastStart changes, so a following Join still lines up
    // with the last tween added.
    SequenceChild child;
    child.at = record->timeline.duration;  // the end: the children stay in order
    child.callback = std::move(callback);
    record->children.push_back(std::move(child));
}

}  // namespace engine
