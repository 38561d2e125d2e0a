#pragma once
// Internal to the tween module: every tween and sequence of one TweenManager, the slots handles
// resolve through, and the stepping of timelines. Owned by the manager, weakly referenced by
// handles; records leave only between passes, so callbacks may make and kill tweens any time.

#include "engine/log/Log.h"
#include "engine/tween/ChunkedArray.h"
#include "engine/tween/SequenceRecord.h"
#include "engine/tween/TweenTrack.h"

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class TweenStore {
public:
    enum class Callback { Update, StepComplete, Complete };
    enum class Placement { Append, Join, Insert };

    bool safeMode = true;
    LogLevel logLevel = LogLevel::Warning;

    template <class K>
    TweenId createTrack(std::function<typename K::Output()> getter,
                        TweenSetter<typename K::Output> setter, typename K::Value end,
                        float duration, RotateMode mode = RotateMode::Shortest);
    TweenId createSequence();

    bool isActive(TweenId id) const { return find(id) != nullptr; }
    bool isPlaying(TweenId id);
    void kill(TweenId id, bool complete);
    void setPaused(TweenId id, bool paused);
    int activeCount() const { return live_; }

    void setEase(TweenId id, Ease ease);
    void setDelay(TweenId id, float seconds);
    void setLoops(TweenId id, int count, LoopType type);
    void setUpdateType(TweenId id, UpdateType type);
    void setUnscaled(TweenId id, bool unscaled);
    void setTarget(TweenId id, ObjectId target);
    void setCallback(TweenId id, Callback which, std::function<void()> callback);
    void setRelative(TweenId id, bool relative);
    void applyFrom(TweenId id);

    void add(TweenId sequence, TweenId child, Placement placement, float seconds);
    void addInterval(TweenId sequence, float seconds, bool atStart);
    void addCallback(TweenId sequence, std::function<void()> callback);

    /// One pass over the tweens of `type`, advancing each by the delta its time base gives.
    void update(UpdateType type, double scaledDelta, double unscaledDelta);

    /// Writes a line when `level` reaches the configured log level.
    void report(LogLevel level, std::string_view text) const;

private:
    struct Callbacks {
        std::function<void()> onUpdate, onStepComplete, onComplete;
    };
    struct Slot {
        uint32_t generation = 1;
        TweenKind kind = TweenKind::Float;
        bool live = false;
        uint32_t index = 0;   // in the kind's records
        uint32_t parent = 0;  // the slot of the sequence driving it; 0 when independent
        std::unique_ptr<Callbacks> callbacks;
    };

    template <class K>
    ChunkedArray<TweenTrack<K>>& tracks() {
        return std::get<ChunkedArray<TweenTrack<K>>>(tracks_);
    }
    /// Calls `f` with the record of the slot (a TweenTrack of its kind or a SequenceRecord).
    template <class F>
    decltype(auto) visit(const Slot& slot, F&& f) {
        uint32_t index = slot.index;
        switch (slot.kind) {
            case TweenKind::Float:
                return f(tracks<FloatKind>()[index]);
            case TweenKind::Int:
                return f(tracks<IntKind>()[index]);
            case TweenKind::Vec2:
                return f(tracks<Vec2Kind>()[index]);
            case TweenKind::Vec3:
                return f(tracks<Vec3Kind>()[index]);
            case TweenKind::Color:
                return f(tracks<ColorKind>()[index]);
            case TweenKind::Quat:
                return f(tracks<QuatKind>()[index]);
            case TweenKind::Euler:
                return f(tracks<EulerKind>()[index]);
            case TweenKind::Sequence:
                break;
        }
        return f(sequences_[index]);
    }
    const Slot* find(TweenId id) const;
    Slot* find(TweenId id);
    TweenTimeline& timelineOf(const Slot& slot) {
        return visit(slot, [](auto& node) -> TweenTimeline& { return node.timeline; });
    }
    SequenceRecord* editable(TweenId sequence);

    // Playback (TweenStorePlayback.cpp).
    template <class Records>
    void updateRecords(Records& records, UpdateType type, double scaledDelta, double unscaledDelta);
    template <class Node>
    void forward(Node& node, double delta);
    template <class Node>
    void forwardThroughEvents(Node& node, double delta);
    template <class Node>
    bool endLoop(Node& node);
    template <class Node>
    void finish(Node& node);
    template <class Node>
    void completeNow(Node& node);
    template <class Node>
    void rewind(Node& node, double position);
    template <class K>
    void enter(TweenTrack<K>& track);
    void enter(SequenceRecord& sequence) { sequence.playhead = 0; }
    template <class K>
    void apply(TweenTrack<K>& track) {
        const TweenTimeline& timeline = track.timeline;
        track.setter(track.evaluate(ease(timeline.ease, timeline.progress())));
    }
    void apply(SequenceRecord& sequence);
    template <class K>
    void beginLoop(TweenTrack<K>&) {}
    void beginLoop(SequenceRecord& sequence);
    template <class K>
    void resetToStart(TweenTrack<K>& track);
    void resetToStart(SequenceRecord& sequence);
    void fire(uint32_t slot, Callback which);
    bool targetAlive(const TweenTimeline& timeline);
    void fail(uint32_t slot, const std::exception& error, bool missingReference);
    template <class F>
    void guarded(uint32_t slot, F&& step);
    void drive(SequenceRecord& sequence, double playhead);
    void driveChild(SequenceChild& child, double target, bool forwards);
    void resetChild(SequenceChild& child);
    void callSequenceCallback(SequenceChild& child);

    // Lifetime and building (TweenStore.cpp).
    uint32_t allocateSlot(TweenKind kind, uint32_t index);
    float validSeconds(float seconds, const char* what) const;
    void killSlot(uint32_t slot);
    void compact();
    void takeOver(SequenceRecord& sequence, uint32_t sequenceSlot, uint32_t childSlot, double at);

    std::tuple<ChunkedArray<TweenTrack<FloatKind>>, ChunkedArray<TweenTrack<IntKind>>,
               ChunkedArray<TweenTrack<Vec2Kind>>, ChunkedArray<TweenTrack<Vec3Kind>>,
               ChunkedArray<TweenTrack<ColorKind>>, ChunkedArray<TweenTrack<QuatKind>>,
               ChunkedArray<TweenTrack<EulerKind>>>
        tracks_;
    ChunkedArray<SequenceRecord> sequences_;
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays unused: the null id
    std::vector<uint32_t> freeSlots_;
    // Callback sets replaced while one of theirs may be running, kept to the pass end.
    std::vector<std::unique_ptr<Callbacks>> retired_;
    int independent_[3] = {0, 0, 0};  // live independent tweens by update type
    int live_ = 0;
    int dead_ = 0;  // killed records not yet compacted
    int passDepth_ = 0;
};

}  // namespace engine
