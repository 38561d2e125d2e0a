#pragma once
// Path follower: each frame advances `distance` by `movementDelta` × the time scale (per
// frame, not per second) and pulls `targetToSnap` towards that point of its path, looping at
// the end (see PathFollower for the step). Main thread, update phase.

#include "authoring/paths/PathFollower.h"

namespace posegame {

class MoveConstantlyAlongPath : public PathFollower {
public:
    /// Path distance added per frame at time scale 1.
    float movementDelta = 1;
    /// Distance along the path reached.
    float distance = 0;

    void update() override;

    static void describe(engine::TypeBuilder<MoveConstantlyAlongPath>& type) {
        type.field("movementDelta", &MoveConstantlyAlongPath::movementDelta)
            .field("distance", &MoveConstantlyAlongPath::distance);
    }
};

}  // namespace posegame
