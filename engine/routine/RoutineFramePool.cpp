#include "engine/routine/RoutineFramePool.h"

#include <memory>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kGranule = 32;
constexpr std::size_t kClasses = 16;  // frames up to 512 bytes are pooled
constexpr std::size_t kFramesPerSlab = 256;
// Slabs start on a cache line, so a frame of 64 bytes or less sits in a single line.
constexpr std::align_val_t kSlabAlignment{64};

struct FreeFrame {
    FreeFrame* next;
};

struct SlabDelete {
    void operator()(std::byte* slab) const { ::operator delete[](slab, kSlabAlignment); }
};

struct Pool {
    FreeFrame* free[kClasses] = {};
    std::vector<std::unique_ptr<std::byte[], SlabDelete>> slabs;

    void refill(std::size_t sizeClass) {
        std::size_t frameSize = (sizeClass + 1) * kGranule;
        std::size_t slabSize = frameSize * kFramesPerSlab;
        std::unique_ptr<std::byte[], SlabDelete> slab(
            static_cast<std::byte*>(::operator new[](slabSize, kSlabAlignment)));
        // Thread the slab front to back so frames are handed out in address order.
        for (std::size_t i = kFramesPerSlab; i-- > 0;) {
            auto* frame = reinterpret_cast<FreeFrame*>(slab.get() + i * frameSize);
            frame->next = free[sizeClass];
            free[sizeClass] = frame;
        }
        slabs.push_back(std::move(slab));
    }
};

Pool& pool() {
    static Pool instance;
    return instance;
}

std::size_t classOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// Under AddressSanitizer every frame comes from the heap, so a frame used after it was
// destroyed is caught instead of reading a recycled one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* RoutineFramePool::allocate(std::size_t size) {
    std::size_t sizeClass = classOf(size);
    if (!kPooled || sizeClass >= kClasses) {
        return ::operator new(size);
    }
    Pool& p = pool();
    if (!p.free[sizeClass]) {
        p.refill(sizeClass);
    }
    FreeFrame* frame = p.free[sizeClass];
    p.free[sizeClass] = frame->next;
    return frame;
}

void RoutineFramePool::release(void* frame, std::size_t size) noexcept {
    std::size_t sizeClass = classOf(size);
    if (!kPooled || sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FreeFrame*>(frame);
    Pool& p = pool();
    freed->next = p.free[sizeClass];
    p.free[sizeClass] = freed;
}

}  // namespace engine
