#pragma once
// Path follower: each frame advances `distance` by `movementDelta` × the time scale (per
// frame, not per second) and pulls `targetToSnap` towards that point of its path, looping at
// the end, at most `maxDistanceMovedPerSecond` when `smooth`. Takes the path when enabled.
// Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace posegame {

class MoveConstantlyAlongPath : public engine::Component {
public:
    engine::Ref<engine::Transform> targetToSnap;
    engine::Ref<engine::PathCreator> pathCreator;
    /// The path taken at the last enabling.
    std::shared_ptr<const engine::VertexPath> path;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    /// Path distance added per frame at time scale 1.
    float movementDelta = 1;
    /// Distance along the path reached.
    float distance = 0;

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<MoveConstantlyAlongPath>& type);
};

}  // namespace posegame
