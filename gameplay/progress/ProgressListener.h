#pragma once
// Forwards a provider's progress to a float event each frame it changes (and on the first
// frame): `offset` + eased progress × `multiplier`. Placed in level templates to drive
// animation or material values from progress. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "gameplay/progress/ProgressListenerEvent.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class ProgressListener : public engine::Behaviour {
public:
    ProgressListenerEvent listeners;
    engine::Ref<ProgressProvider> progressProvder;
    /// The progress last forwarded (state; -1 so that the first frame fires).
    float lastProgress = -1;
    float offset = 0;
    float multiplier = 1;
    engine::Ease ease = engine::Ease::Linear;

    void update() override;

    static void describe(engine::TypeBuilder<ProgressListener>& type);
};

}  // namespace posegame
