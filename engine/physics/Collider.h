#pragma once
// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on its
// object or an ancestor and moves with it; without one it is static. A trigger reports
// overlaps (onTrigger...) instead of colliding. Its object's scale applies. Main thread only.

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

namespace detail {
struct ColliderProxy;
class ContactTracker;
class PhysicsScene;
}  // namespace detail
class PhysicsWorld;
class Rigidbody;
template <class T>
class TypeBuilder;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    /// World axis-aligned box around the shape; empty (at the object's position) while the
    /// collider is not in the simulation.
    Bounds bounds() const;
    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    /// Content sets isTrigger.
    static void describe(TypeBuilder<Collider>& type);

protected:
    /// Only the concrete shapes are created; references may still name "Collider".
    Collider() = default;
    void onEnable() override;
    void onDisable() override;
    /// Subclasses call this when a shape field changes; the shape is rebuilt before the next
    /// physics step or query.
    void shapeChanged();

private:
    friend class detail::ContactTracker;
    friend class detail::PhysicsScene;

    bool isTrigger_ = false;

    PhysicsWorld* physics_ = nullptr;
    detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
