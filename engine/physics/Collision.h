#pragma once
// What a collision callback receives: the other collider, its body and up to four contact
// points. Built by the PhysicsWorld for the duration of one callback.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0};
    /// Unit normal pointing from the other collider towards the receiving one.
    Vec3 normal{0};
    /// Distance between the shapes at this point; negative while they overlap.
    float separation = 0;
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    /// The other collider and the body it moves with (empty for a static collider).
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// Contact points of this step; none on exit, nor while both bodies sleep.
    int contactCount = 0;
    std::array<ContactPoint, kMaxContacts> contacts{};
};

}  // namespace engine
