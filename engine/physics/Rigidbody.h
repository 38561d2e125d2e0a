#pragma once
// A rigid body simulated by the World's PhysicsWorld: mass, drag, gravity, kinematic or
// dynamic motion, velocities, forces and per-axis freezes. Its object owns it; its colliders
// are those on its object and on descendants without a body of their own. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

namespace detail {
struct BodyProxy;
class PhysicsScene;
}  // namespace detail
class PhysicsWorld;
template <class T>
class TypeBuilder;

/// How addForce and its kin change a body's motion. Force and Acceleration act over one
/// physics step; Impulse and VelocityChange at once. Acceleration and VelocityChange ignore
/// the mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// World axes along which a body may not move or about which it may not turn.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    /// Kilograms; a value that is not positive and finite is refused with a warning.
    float mass() const { return mass_; }
    void setMass(float mass);
    /// Linear drag: the velocity loses `drag` × step length of itself each step.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// A kinematic body is moved by its transform or movePosition/moveRotation only; it pushes
    /// dynamic bodies and ignores forces.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const;
    void setConstraints(RigidbodyConstraints constraints);

    /// World velocity of the centre of mass, in units per second.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// World angular velocity in radians per second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    /// The body's pose as of the last physics step (or the transform's while not simulated).
    Vec3 position() const;
    Quat rotation() const;
    /// Places the body at once; the transform follows after the next physics step.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    /// Moves a kinematic body there during the next physics step, pushing what is in the way
    /// (a dynamic body is placed there at the next step). The transform follows after it.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// `force` in the body's local axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// `force` acting at world point `position`, which also turns the body.
    void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// World torque (N·m for Force); Acceleration and VelocityChange in radians per second.
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    /// Content sets mass, drag, angularDrag, useGravity, isKinematic and the freezes as six
    /// bools (freezePositionX ... freezeRotationZ); events may call setIsKinematic.
    static void describe(TypeBuilder<Rigidbody>& type);

protected:
    /// Refuses a mass that content or a copy wrote out of range (the default stays).
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsScene;

    /// The simulated body after pending changes were applied, or nullptr.
    detail::BodyProxy* liveProxy() const;
    void propertiesChanged();

    static constexpr float kDefaultMass = 1;

    float mass_ = kDefaultMass;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    // The constraints, one flag per axis, as content writes them.
    bool freezePositionX_ = false;
    bool freezePositionY_ = false;
    bool freezePositionZ_ = false;
    bool freezeRotationX_ = false;
    bool freezeRotationY_ = false;
    bool freezeRotationZ_ = false;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};

    PhysicsWorld* physics_ = nullptr;
    detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
