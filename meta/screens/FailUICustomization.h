#pragma once
// Base of what a level template may carry to change its game-over screen; the screen calls
// customize on the first one on the level's own object as it starts. Does nothing itself.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BlendShapeGameOverUI;

class FailUICustomization : public engine::Component {
public:
    virtual void customize(BlendShapeGameOverUI& ui) {}

    static void describe(engine::TypeBuilder<FailUICustomization>& type) {}
};

}  // namespace posegame
