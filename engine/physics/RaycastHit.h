#pragma once
// One hit of a ray cast by the PhysicsWorld: where, which surface normal, how far along the
// ray, and which collider (and body) was hit.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    /// Distance from the ray's origin to `point`.
    float distance = 0;
    Ref<Collider> collider;
    /// The body the hit collider moves with; empty for a static collider.
    Ref<Rigidbody> rigidbody;
};

}  // namespace engine
