/*
 * Clamps the sum to 0..1; a NaN sum fails the comparison and becomes 0.
 */
#include "gameplay/progress/CustomValueProgressProvider.h"

#include <algorithm>

namespace posegame {

void CustomValueProgressProvider::addProgress(float delta) {
    float value = std::min(progress + delta, 1.0f);
    progress = value > 0 ? value : 0.0f;
}

}  // namespace posegame
