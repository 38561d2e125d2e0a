#pragma once
// Analytic two-bone IK for one limb: an upper bone, a middle bone below it and an end bone
// below that (upper arm, forearm, hand; thigh, calf, foot). Used by the full-body solver and
// usable alone; main thread.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

/// Turns `upper` and `middle` (their world rotations; positions and lengths are kept) so that
/// `end` lands on `target`, the middle joint bending towards `bendDirection` (world; only its
/// part across the limb counts; without one the limb keeps its current bend plane). A
/// target beyond reach stretches the limb straight towards it; one nearer than the lengths
/// allow folds it as far as they do. A zero-length bone leaves the limb as it is.
void solveTwoBoneIk(Transform& upper, Transform& middle, const Transform& end, Vec3 target,
                    Vec3 bendDirection);

}  // namespace engine
