#pragma once
// Follows the progress provider on its object each frame: a snapshot that climbs one change
// delta at a time as the progress rises and drops with it when it falls. It vibrates nothing.
// Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ProgressProvider;

class HapticBasedOnProgress : public engine::Behaviour {
public:
    float hapticProgressChangeDelta = 0.01f;
    float hapticIntensity = 0.4f;
    float hapticSharpness = 0.35f;
    float hapticLinearIntensityRange = 0;
    float hapticLinearSharpnessRange = 0;
    float hapticLastProgressHitSnapshot = 0;
    /// The ProgressProvider on the same object, found when it starts.
    engine::Ref<ProgressProvider> source;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<HapticBasedOnProgress>& type);
};

}  // namespace posegame
