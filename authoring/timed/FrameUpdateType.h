#pragma once
// When a kit component's per-step work runs: after the next frame's updates, after the next
// physics step, at the end of the frame (after rendering), or in the late phase of this frame.

namespace posegame {

enum class FrameUpdateType { EachFrame = 0, EachPhysicsStep = 1, EndOFrame = 2, LateInFrame = 3 };

}  // namespace posegame
