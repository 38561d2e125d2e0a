#pragma once
// Internal to engine/physics: the Bullet-side records of bodies, colliders and joints that
// the PhysicsScene owns, and conversions between our math types and Bullet's.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class Joint;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::detail {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 toVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(Vec3 position, Quat rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

struct BodyProxy;
struct ColliderProxy;

/// What a Bullet collision object stands for; its user pointer points here.
struct CollisionTag {
    enum class Kind : uint8_t { Static, Body, Trigger };
    Kind kind = Kind::Static;
    BodyProxy* body = nullptr;
    ColliderProxy* collider = nullptr;  // empty for a body (its colliders are compound children)
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
};

/// Storage a triangle-mesh shape points into.
struct MeshData {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

/// The components a collider's contact callbacks go to, and what their objects' component
/// lists looked like when it was taken. Components are only appended or removed, so an
/// unchanged count and last component mean an unchanged list.
struct ListenerCache {
    std::vector<ObjectId> components;
    const SceneObject* objects[2] = {nullptr, nullptr};
    size_t counts[2] = {0, 0};
    ObjectId lasts[2];
};

struct ColliderProxy {
    Collider* collider = nullptr;
    SceneObject* owner = nullptr;  // the collider's object
    BodyProxy* body = nullptr;
    ListenerCache listeners;  // near the top: read by every callback
    Transform* transform = nullptr;
    const SceneObject* parent = nullptr;  // the owner's parent when the body was looked up
    ObjectId id;
    uint32_t order = 0;  // registration order: ties contact pairs to a fixed order
    std::unique_ptr<btCollisionShape> shape;  // empty when the collider has no usable shape
    std::unique_ptr<MeshData> mesh;
    float volume = 0;
    Vec3 shapeScale{1};
    bool shapeBuiltForBody = false;
    bool shapeDirty = true;
    bool queued = false;
    /// Own collision object: a static collider, or a trigger that follows its body.
    std::unique_ptr<btCollisionObject> object;
    btTransform inBody = btTransform::getIdentity();  // pose in the body frame when attached
    Mat4 synced{0};
    bool movedThisStep = false;
    CollisionTag tag;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;            // the same, ready for what the callbacks hand out
    SceneObject* owner = nullptr;  // the rigidbody's object, kept at hand for the sync
    Transform* transform = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<ColliderProxy*> colliders;  // attached, in registration order
    std::vector<ColliderProxy*> solids;     // those with a shape in the body, child order
    std::vector<ColliderProxy*> triggers;   // those with their own collision object
    Vec3 centerOfMass{0};                   // in the object's axes, world units
    Mat4 synced{0};
    Vec3 scale{1};
    bool queued = false;
    bool hasPendingPosition = false;
    bool hasPendingRotation = false;
    Vec3 pendingPosition{0};
    Quat pendingRotation{1, 0, 0, 0};
    bool bodyLeads = false;  // placed by us since the last step: the transform follows after it
    bool wasActive = false;
    bool everBuilt = false;
    btVector3 keptLinear{0, 0, 0};  // velocities across a rebuild
    btVector3 keptAngular{0, 0, 0};
    bool freezes = false;  // some axis is frozen
    bool nested = false;   // has a body on an ancestor
    int depth = 0;
    CollisionTag tag;

    /// Object pose <-> body (centre of mass) pose.
    btTransform bodyPose(Vec3 position, Quat rotation) const {
        return toBt(position + rotation * centerOfMass, rotation);
    }
    Quat objectRotation() const { return toQuat(body->getWorldTransform().getRotation()); }
    Vec3 objectPosition(Quat rotation) const {
        return toVec(body->getWorldTransform().getOrigin()) - rotation * centerOfMass;
    }
    Vec3 objectPosition() const { return objectPosition(objectRotation()); }
};

struct JointProxy {
    enum class Kind : uint8_t { Fixed, Hinge, Configurable };
    Joint* joint = nullptr;
    Kind kind = Kind::Fixed;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;  // empty: the world
    bool queued = false;
    bool frameTaken = false;
    Quat frameInA{1, 0, 0, 0};  // joint axes in A's object frame
    Quat frameInB{1, 0, 0, 0};  // in B's object frame, or in the world
    bool motorWasOn = false;
    bool reportedMissingBody = false;
};

}  // namespace engine::detail
