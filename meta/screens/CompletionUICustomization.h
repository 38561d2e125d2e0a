#pragma once
// Base of what a level template may carry to change its level-complete screen; the screen
// calls customize on the first one on the level's own object as it opens. Does nothing itself.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BlendShapeCompleteUI;

class CompletionUICustomization : public engine::Component {
public:
    virtual void customize(BlendShapeCompleteUI& ui) {}

    static void describe(engine::TypeBuilder<CompletionUICustomization>& type) {}
};

}  // namespace posegame
