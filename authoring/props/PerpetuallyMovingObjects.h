#pragma once
// A row of objects that scrolls towards +x without end: each frame every child moves `speed`
// local units per second, and one that passes `localEndX` re-enters at the start with the
// row's spacing kept. The interval is fixed at start (from the outermost children when both
// ends are 0). Needs at least two children. Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class PerpetuallyMovingObjects : public engine::Component {
public:
    /// The wrap interval in the parent's local x.
    float localStartX = 0;
    float localEndX = 0;
    /// The direct children, inactive ones included, taken at start.
    std::vector<engine::Ref<engine::Transform>> children;
    float localDistanceBeforeMovingBack = 4;
    /// Local units per second.
    float speed = 5;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<PerpetuallyMovingObjects>& type);
};

}  // namespace posegame
