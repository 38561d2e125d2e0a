#pragma once
// WaitRing: a first-in first-out list of routine frames waiting for one kind of moment, owned
// by RoutineScheduler. Entries are named by ever-increasing sequence numbers, so the frame of
// a stopped routine is struck out where it stands and no other entry moves. Main thread only.

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// `Entry` names its waiting frame in a member `frame` (a coroutine handle, null once struck
/// out). Sequence numbers wrap around and are told apart by their low kSequenceBits bits, so
/// a caller may keep one packed with a few bits of its own.
template <class Entry>
class WaitRing {
public:
    static constexpr uint32_t kSequenceBits = 29;

    WaitRing() : entries_(64), mask_(63) {}

    /// Sequence number of the oldest queued entry.
    uint32_t head() const { return head_; }
    /// Sequence number the next pushed entry gets.
    uint32_t tail() const { return tail_; }

    uint32_t push(Entry entry) {
        if (tail_ - head_ > mask_) {
            grow();
        }
        entries_[tail_ & mask_] = std::move(entry);
        return tail_++;
    }
    /// Takes out entry `sequence`, which must be the oldest queued. A loop keeps the sequence
    /// itself rather than reading head() back after every resumption.
    Entry take(uint32_t sequence) {
        head_ = sequence + 1;
        return std::move(entries_[sequence & mask_]);
    }
    /// The entry pushed with `sequence`; only while it is queued.
    Entry& at(uint32_t sequence) { return entries_[sequence & mask_]; }
    /// Whether the entry pushed with `sequence` is still queued and names `frame`.
    template <class Frame>
    bool holds(uint32_t sequence, Frame frame) const {
        uint32_t age = (sequence - head_) & kSequenceMask;
        return age < tail_ - head_ && entries_[sequence & mask_].frame == frame;
    }

private:
    static constexpr uint32_t kSequenceMask = (uint32_t{1} << kSequenceBits) - 1;
    static constexpr std::size_t kMaxEntries = std::size_t{1} << (kSequenceBits - 1);

    void grow() {
        std::size_t size = entries_.size() * 2;
        if (size > kMaxEntries) {
            throw std::length_error("Too many routines waiting at once");
        }
        std::vector<Entry> grown(size);
        uint32_t mask = static_cast<uint32_t>(size - 1);
        for (uint32_t sequence = head_; sequence != tail_; ++sequence) {
            grown[sequence & mask] = std::move(entries_[sequence & mask_]);
        }
        entries_.swap(grown);
        mask_ = mask;
    }

    std::vector<Entry> entries_;  // a power of two long
    uint32_t mask_;
    uint32_t head_ = 0;
    uint32_t tail_ = 0;
};

}  // namespace engine
