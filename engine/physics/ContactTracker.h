#pragma once
// Internal to engine/physics: turns the contacts of each physics step into enter, stay and
// exit callbacks per pair of colliders. Pairs are kept sorted by the colliders' registration
// order, which fixes the order of the callbacks; no allocation once the lists have grown.
// Contacts between sleeping bodies are not read again: such a pair stands as it was.

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <vector>

class btCollisionObject;
class btManifoldPoint;
class btPersistentManifold;

namespace engine {
class Collider;
}

namespace engine::detail {

class PhysicsScene;
struct ColliderProxy;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsScene& scene) : scene_(scene) {}

    /// Reads the contacts of the step just run and calls the callbacks.
    void afterStep();
    /// The collider `gone` (still alive) left the simulation: its pairs end now, and every
    /// partner that had heard of the contact gets its exit callback.
    void dropCollider(ObjectId gone);

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };

    struct Contact {
        uint64_t key = 0;
        ObjectId a, b;  // a has the lower registration order
        const ColliderProxy* colliderA = nullptr;
        const ColliderProxy* colliderB = nullptr;
        const btCollisionObject* objectA = nullptr;  // the Bullet objects carrying them
        const btCollisionObject* objectB = nullptr;
        uint32_t firstPoint = 0;  // into points_; normals point from b to a
        uint8_t count = 0;
        bool trigger = false;
    };
    struct Pair {
        uint64_t key = 0;
        ObjectId a, b;
        const ColliderProxy* colliderA = nullptr;  // valid while the pair is listed
        const ColliderProxy* colliderB = nullptr;
        const btCollisionObject* objectA = nullptr;  // valid while `version` is current
        const btCollisionObject* objectB = nullptr;
        uint32_t version = 0;
        bool trigger = false;
        bool announced = false;  // its enter callback has run
    };
    struct Event {
        Phase phase;
        bool trigger;
        uint64_t key;
        ObjectId a, b;
        int contact;  // index into current_; -1 for an exit or a stay between sleepers
    };

    void gather();
    /// Adds the point to the contact of the two colliders among those from `manifoldStart` on.
    void addPoint(const ColliderProxy& first, const ColliderProxy& second,
                  const btPersistentManifold& manifold, bool trigger, const btManifoldPoint& point,
                  size_t manifoldStart);
    /// Both sides of a pair that was not reported this step are asleep (or static), so its
    /// contact stands as it was.
    bool asleep(Pair& pair) const;
    void mergeDuplicates();
    void diff();
    void deliver();
    void announce(uint64_t key);
    /// Fills `collision` as seen by the partner of `other` (`flip`: that partner is b).
    void describe(Collision& collision, Collider& other, const Contact* contact, bool flip) const;
    /// Calls the callback on every component of `self`'s object and of its body's object;
    /// stops when either collider is destroyed meanwhile.
    void notify(Collider& self, Collider& other, Phase phase, bool trigger,
                const Collision& collision);
    /// The components that may handle contacts (all but the transform and the physics
    /// components) of the collider's object and of its body's object, refreshed when needed.
    static const std::vector<ObjectId>& listenersOf(ColliderProxy& proxy);

    PhysicsScene& scene_;
    std::vector<Contact> current_;
    std::vector<ContactPoint> points_;
    std::vector<Pair> pairs_, nextPairs_;
    std::vector<Event> events_;
};

}  // namespace engine::detail
