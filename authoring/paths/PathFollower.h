#pragma once
// Base of the components that pull a target onto or along a path: the target, the path
// (taken from its creator at each enabling) and the capped step towards a point of it. Main
// thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace posegame {

class PathFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> targetToSnap;
    engine::Ref<engine::PathCreator> pathCreator;
    /// The path taken at the last enabling.
    std::shared_ptr<const engine::VertexPath> path;
    /// Moves at most `maxDistanceMovedPerSecond` world units per second of scaled time.
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;

    /// Takes the path (a missing creator is warned about).
    void onEnable() override;

    static void describe(engine::TypeBuilder<PathFollower>& type);

protected:
    /// Moves `target` towards `goal`: all the way, or the capped step when smooth.
    void pullTowards(engine::Transform& target, engine::Vec3 goal) const;
};

}  // namespace posegame
