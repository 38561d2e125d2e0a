#pragma once
// Wall time a World spends in each part of its frames, summed over the frames it ran while
// World::setFrameProfile pointed at it (benchmarks read it). Owned by the caller.

#include <array>

namespace engine {

struct FrameProfile {
    /// The parts of World::step, in the order they run.
    enum Section {
        Starts,      // pending start calls
        Fixed,       // fixed steps: fixedUpdate, physics, their routines and tweens
        Input,       // FramePhase::Input
        Messages,    // FramePhase::Messages
        Update,      // update, routines, delayed calls, FramePhase::Update
        Animate,     // FramePhase::Animate
        SolveIk,     // FramePhase::SolveIk
        Puppets,     // FramePhase::Puppets
        Late,        // lateUpdate, FramePhase::Late
        Render,      // FramePhase::Render
        EndOfFrame,  // end-of-frame routines, deferred destroys
        Count
    };
    static constexpr std::array<const char*, Count> kNames = {
        "starts",  "fixed",   "input", "messages", "update",    "animate",
        "solveIk", "puppets", "late",  "render",   "endOfFrame"};

    std::array<double, Count> seconds{};
    long frames = 0;
};

}  // namespace engine
