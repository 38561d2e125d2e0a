#pragma once
// Internal to engine/physics: the Bullet world of one PhysicsWorld with the records of every
// simulated body, collider and joint. Components register here while enabled; structural
// changes are queued and applied by flush() before a step or a query.

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsProxies.h"

#include <array>
#include <memory>
#include <vector>

namespace engine::detail {

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void addBody(Rigidbody& rigidbody);
    void removeBody(Rigidbody& rigidbody);
    /// Something that needs the body rebuilt changed (kinematic or not, its scale).
    void bodyChanged(BodyProxy& proxy);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(ColliderProxy& proxy);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void jointChanged(JointProxy& proxy, bool retakeFrame);

    /// Applies queued changes and brings static colliders and bodies to their transforms, so
    /// a query sees the scene as it is now.
    void prepareQuery();
    /// One fixed step of `dt` seconds.
    void step(float dt);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);
    /// Layer of an object clamped to the table (out-of-range layers count as 0).
    static int layerIndex(int layer);

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    float stepLength() const { return stepLength_; }
    /// Changes whenever a Bullet object is added or removed.
    uint32_t structureVersion() const { return structureVersion_; }
    /// World pose of a collider's shape (centre included) at the body's or static pose.
    btTransform shapePose(const ColliderProxy& proxy) const;

    /// Applies queued structural changes (cheap when there are none).
    void flush();
    /// Settings that need no rebuild: freezes, drag, gravity use; and a new mass.
    void applySettings(BodyProxy& proxy);
    void setMass(BodyProxy& proxy, float mass);
    /// Places a body now, without velocity; the transform follows after the next step.
    void teleport(BodyProxy& proxy, const btTransform& pose);

private:
    BodyProxy* bodyFor(const Collider& collider) const;
    void resolveAttachments();
    void detachFromBody(ColliderProxy& collider);
    void rebuildStatic(ColliderProxy& proxy);
    /// Puts the body's colliders in its frame and finds its centre of mass; returns the volume.
    float placeShapes(BodyProxy& proxy, Vec3 position, Quat rotation);
    btCollisionShape* bodyShape(BodyProxy& proxy);
    void rebuildBody(BodyProxy& proxy);
    void addTriggerObjects(BodyProxy& proxy);
    void rebuildJoint(JointProxy& proxy);
    void takeJointFrame(JointProxy& proxy, const BodyProxy& a, const BodyProxy* b);
    void teardownBody(BodyProxy& proxy);
    void teardownJoint(JointProxy& proxy);
    void removeObject(btCollisionObject* object);
    void addObject(btCollisionObject& object);
    void readdObject(btCollisionObject& object);
    /// Wakes a static object for the next step so it meets what it now touches.
    void wakeStatic(ColliderProxy& proxy);
    void markJointsOf(const BodyProxy& proxy);
    void sortWriteOrder();

    void syncFromScene(bool forStep);
    void syncStatic(ColliderProxy& proxy);
    void syncBody(BodyProxy& proxy, bool forStep);
    void placeTriggers(BodyProxy& proxy);
    void applyMotors();
    void writeToScene();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<JointProxy>> joints_;
    std::vector<BodyProxy*> writeOrder_;  // parents before their descendants
    std::vector<ColliderProxy*> dirtyColliders_;
    std::vector<BodyProxy*> dirtyBodies_;
    std::vector<JointProxy*> dirtyJoints_;
    std::vector<ColliderProxy*> movedStatics_;
    std::vector<BodyProxy*> written_;
    bool attachmentsDirty_ = false;
    bool refilterAll_ = false;
    bool writeOrderDirty_ = false;
    uint32_t nextOrder_ = 1;
    uint32_t structureVersion_ = 1;
    Vec3 gravity_{0, -9.81f, 0};
    float stepLength_ = 0.02f;
    std::array<uint32_t, 32> layerMatrix_;

    ContactTracker contacts_;

    friend class ContactTracker;
};

}  // namespace engine::detail
