#pragma once
// Path follower: each frame pulls `targetToSnap` towards the closest point of its path, at
// most `maxDistanceMovedPerSecond` when `smooth`. Takes the path when enabled. Main thread,
// update phase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace posegame {

class SnapToClosestPathPoint : public engine::Component {
public:
    engine::Ref<engine::Transform> targetToSnap;
    engine::Ref<engine::PathCreator> pathCreator;
    /// The path taken at the last enabling.
    std::shared_ptr<const engine::VertexPath> path;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    /// Each enabling also puts the target on the path at once.
    bool snapImmediatelyWhenEnabled = false;

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<SnapToClosestPathPoint>& type);
};

}  // namespace posegame
