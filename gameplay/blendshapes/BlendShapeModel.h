#pragma once
// Marks a blend-shape character: when created it gives every active skinned mesh on or below
// its object (five levels down) a BlendShapeMap, unless that mesh's object has one already.
// Placed on the character's root in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BlendShapeModel : public engine::Behaviour {
public:
    void awake() override;

    static void describe(engine::TypeBuilder<BlendShapeModel>& type) {}
};

}  // namespace posegame
