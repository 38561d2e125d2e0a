#pragma once
// Recycles the memory of routine frames by size class, so frames of one kind sit side by
// side (the scheduler walks them every frame) and starting a routine rarely reaches the
// heap. Main thread only, like every routine; lives for the whole process.

#include <cstddef>

namespace engine {

class RoutineFramePool {
public:
    static void* allocate(std::size_t size);
    static void release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
