#pragma once
// Kit component: `setOffset` moves the start of `megaBend`'s bend along x (its offset's x) to
// the value given, for scene events to drive; an empty reference is warned and nothing moves.
// Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/BendDeformer.h"

namespace posegame {

class SetMegaBendOffset : public engine::Component {
public:
    engine::Ref<engine::BendDeformer> megaBend;

    void setOffset(float offset) {
        if (engine::BendDeformer* bend = KitTarget::get(megaBend, *this, "megaBend")) {
            bend->offset.x = offset;
        }
    }

    static void describe(engine::TypeBuilder<SetMegaBendOffset>& type) {
        type.field("megaBend", &SetMegaBendOffset::megaBend);
        type.method("setOffset", &SetMegaBendOffset::setOffset);
    }
};

}  // namespace posegame
