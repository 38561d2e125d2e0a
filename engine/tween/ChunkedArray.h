#pragma once
// Internal to the tween module: records kept in fixed-size chunks, so a record never moves
// while code holds it (new records only append), yet the update loop walks contiguous memory.
// Records are removed only by compact(), which keeps their order.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ChunkedArray {
public:
    static constexpr size_t kChunkShift = 8;
    static constexpr size_t kChunkSize = size_t(1) << kChunkShift;

    size_t size() const { return size_; }
    T& operator[](size_t index) {
        return chunks_[index >> kChunkShift]->items[index & (kChunkSize - 1)];
    }

    /// Stores `item` at the end and returns its index.
    size_t push(T&& item) {
        if (size_ == chunks_.size() * kChunkSize) {
            chunks_.push_back(std::make_unique<Chunk>());
        }
        (*this)[size_] = std::move(item);
        return size_++;
    }

    /// Calls `visit(record, index)` for the records from `begin` up to `end`, chunk by chunk.
    template <class Visit>
    void forEach(size_t begin, size_t end, Visit&& visit) {
        while (begin < end) {
            T* items = chunks_[begin >> kChunkShift]->items.data();
            size_t chunkEnd = std::min(end, (begin | (kChunkSize - 1)) + 1);
            for (size_t i = begin; i < chunkEnd; ++i) {
                visit(items[i & (kChunkSize - 1)], i);
            }
            begin = chunkEnd;
        }
    }

    /// Drops every record for which `dead(record)` holds, after `dropped(record)`; the others
    /// close up in order, and `moved(record, newIndex)` is told where each one went.
    template <class Dead, class Dropped, class Moved>
    void compact(Dead&& dead, Dropped&& dropped, Moved&& moved) {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            T& item = (*this)[i];
            if (dead(item)) {
                dropped(item);
                continue;
            }
            if (kept != i) {
                (*this)[kept] = std::move(item);
                moved((*this)[kept], kept);
            }
            ++kept;
        }
        for (size_t i = kept; i < size_; ++i) {
            (*this)[i] = T{};
        }
        size_ = kept;
    }

private:
    struct Chunk {
        std::array<T, kChunkSize> items;
    };

    std::vector<std::unique_ptr<Chunk>> chunks_;
    size_t size_ = 0;
};

}  // namespace engine
