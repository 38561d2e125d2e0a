#pragma once
// Base of the joints: ties the Rigidbody on its own object to `connectedBody` (or to the world
// when that is empty) at `anchor`. The joint frame is taken when the joint is first built;
// later changes of mass or shape keep it. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct JointProxy;
class PhysicsScene;
}  // namespace detail
class PhysicsWorld;
class Rigidbody;
template <class T>
class TypeBuilder;

class Joint : public Component {
public:
    ~Joint() override;

    /// The other body; empty joins this body to the world. A connected body that is not
    /// simulated (disabled or inactive) suspends the joint until it is back.
    Rigidbody* connectedBody() const;
    void setConnectedBody(Rigidbody* body);
    /// Anchor in this object's local space.
    Vec3 anchor() const { return anchor_; }
    void setAnchor(Vec3 anchor);
    /// Main joint axis in this object's local space.
    Vec3 axis() const { return axis_; }
    void setAxis(Vec3 axis);
    /// Anchor on the connected side: in its local space, or in world space without a body.
    /// With autoConfigureConnectedAnchor it is computed when the joint is built.
    Vec3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec3 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool automatic);

    /// Content sets connectedBody (a Rigidbody reference), anchor, axis, connectedAnchor and
    /// autoConfigureConnectedAnchor.
    static void describe(TypeBuilder<Joint>& type);

protected:
    /// Only the concrete joints are created; references may still name "Joint".
    Joint() = default;
    void onEnable() override;
    void onDisable() override;
    /// Subclasses call this when a field that shapes the constraint changes.
    void settingsChanged();
    /// As settingsChanged, and the joint frame is taken again from the current poses.
    void frameChanged();

private:
    friend class detail::PhysicsScene;

    Ref<Rigidbody> connectedBody_;
    Vec3 anchor_{0};
    Vec3 axis_{1, 0, 0};
    Vec3 connectedAnchor_{0};
    bool autoConfigureConnectedAnchor_ = true;

    PhysicsWorld* physics_ = nullptr;
    detail::JointProxy* proxy_ = nullptr;
};

}  // namespace engine
