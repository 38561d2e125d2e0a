#pragma once
// Path follower: each frame pulls `targetToSnap` towards the closest point of its path (see
// PathFollower for the step). Main thread, update phase.

#include "authoring/paths/PathFollower.h"

namespace posegame {

class SnapToClosestPathPoint : public PathFollower {
public:
    /// Each enabling also puts the target on the path at once.
    bool snapImmediatelyWhenEnabled = false;

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<SnapToClosestPathPoint>& type) {
        type.field("snapImmediatelyWhenEnabled",
                   &SnapToClosestPathPoint::snapImmediatelyWhenEnabled);
    }
};

}  // namespace posegame
