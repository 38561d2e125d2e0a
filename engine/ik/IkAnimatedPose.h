#pragma once
// The animated pose under an IkBody's solve: each bone's local position and rotation as the
// animation or the scene left them. Owned by the IkBody; used by the solver only.
//
// A solve starts from the animated pose, never from the last solve's result. After a solve
// the pose remembers the locals it wrote. At the next solve a bone value that differs from the
// one written was set by something else (an animator, game code, physics) and becomes the new
// animated value; a value still as written is put back to the remembered animated one.
// Positions and rotations are judged apart, so an animator that drives only rotations keeps
// the remembered positions. The first solve takes the bones as they are (the bind pose when
// nothing animates them).

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <span>
#include <vector>

namespace engine {

class IkAnimatedPose {
public:
    /// Puts every bone back to its animated locals, taking in new ones as described above.
    /// A bone that is not the one seen at this place before starts over from its current
    /// values. Every pointer must be valid.
    void restore(std::span<Transform* const> bones);
    /// Moves every bone's locals from the animated pose to their current values by
    /// `weight` (0: animated, 1: unchanged).
    void blend(std::span<Transform* const> bones, float weight) const;
    /// Records the bones' current locals as the ones the solve wrote.
    void remember(std::span<Transform* const> bones);

private:
    struct Bone {
        ObjectId id;
        Vec3 animatedPosition{0};
        Quat animatedRotation{1, 0, 0, 0};
        Vec3 writtenPosition{0};
        Quat writtenRotation{1, 0, 0, 0};
        bool written = false;
    };

    static void restoreBone(Bone& state, Transform& bone);

    std::vector<Bone> bones_;
};

}  // namespace engine
