#pragma once
// One drag axis of a blend-shape guide point: the line object's local x axis, from -0.5 to
// +0.5, whose position turns into blend-shape weights. This holds what the progress providers
// read: the line's progress towards its target weights. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class BlendShapeGuideLine : public engine::Behaviour {
public:
    /// Remaining fraction along the line: 1 far from the target, 0 within the dead zone.
    float progress = 1;
    bool ignoreProgress = false;

    float getProgress() const { return progress; }

    static void describe(engine::TypeBuilder<BlendShapeGuideLine>& type) {
        type.field("progress", &BlendShapeGuideLine::progress)
            .field("ignoreProgress", &BlendShapeGuideLine::ignoreProgress);
    }
};

}  // namespace posegame
