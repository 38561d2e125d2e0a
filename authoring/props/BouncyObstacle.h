#pragma once
// Marks an obstacle characters bounce off: at start it puts its object and everything below
// it on the layer "BouncyObstacle". Its three switches are kept for level templates; nothing
// reads them. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BouncyObstacle : public engine::Component {
public:
    bool bounceBack = true;
    bool stop = false;
    bool bounceBackOnlyOnce = true;

    void start() override;

    static void describe(engine::TypeBuilder<BouncyObstacle>& type);
};

}  // namespace posegame
