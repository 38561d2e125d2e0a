/*
 * Turns a paint count into the remaining fraction: 30 changes against a target of 120 give 0.75.
 */
#include "gameplay/progress/P3dChannelProgressProvider.h"

#include "engine/core/Math.h"

namespace posegame {

float P3dChannelProgressProvider::getProgress() {
    if (targetCount <= 0) {
        warnNotPositive("targetCount", static_cast<float>(targetCount));
        return 1;
    }
    const PaintChangeCounter* source = counter.get();
    if (!source) {
        return 1;
    }
    // Both casts matter: integer division would give 0 until the target is reached.
    float painted = static_cast<float>(source->count) / static_cast<float>(targetCount);
    return 1.0f - engine::math::clamp01(painted);
}

}  // namespace posegame
