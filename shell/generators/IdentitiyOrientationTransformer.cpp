/*
 * Compares x alone, strictly below the limit; y and z play no part.
 */
#include "shell/generators/IdentitiyOrientationTransformer.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace posegame {

bool IdentitiyOrientationTransformer::isWithinAffinity(engine::Vec3 position) {
    return std::abs(position.x - transform().position().x) < kAffinityDistance;
}

}  // namespace posegame
