/*
 * Mirrors registered rigidbodies, colliders and joints as Bullet objects, through proxies that the
 * scene owns and the components point to. Most changes only mark a proxy and queue it; flush then
 * settles which collider belongs to which body and rebuilds colliders, bodies and joints in that
 * order, because each stage can queue work for the next. Bullet objects hold raw pointers to
 * shapes, tags and bodies kept in the proxies, so teardown takes them out of the world before
 * their data is replaced or freed. The dirty lists hold raw proxy pointers too, and the remove
 * methods erase these before the proxy dies.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

constexpr float kFriction = 0.6f;
constexpr float kLinearSleepThreshold = 0.1f;
constexpr float kAngularSleepThreshold = 0.1f;

const CollisionTag* tagOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const CollisionTag*>(object->getUserPointer());
}

/// Which broadphase pairs go on to the narrow phase: never two parts of one body, never two
/// things that cannot move by themselves (unless a trigger meets a kinematic body), and only
/// layers the collision matrix lets meet.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& scene) : scene_(scene) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const CollisionTag* first = tagOf(proxy0);
        const CollisionTag* second = tagOf(proxy1);
        // The body test needs a non-null pointer, since two static colliders both have a null body
        // and are not parts of one body.
        if (!first || !second || (first->body && first->body == second->body)) {
            return false;
        }
        if (!first->dynamic && !second->dynamic) {
            // A kinematic body's own trigger counts here as well, so it can meet static colliders.
            // Two static triggers have no body between them and are refused.
            bool triggerMeetsBody =
                (first->trigger || second->trigger) && (first->body || second->body);
            if (!triggerMeetsBody) {
                return false;
            }
        }
        return scene_.layersCollide(first->layer, second->layer);
    }

private:
    const PhysicsScene& scene_;
};

// The queued flag and the list change together, so an item is listed once however often it
// changes. flush clears the flag before rebuilding the item.
template <class T>
void queue(std::vector<T*>& list, T& item) {
    if (!item.queued) {
        item.queued = true;
        list.push_back(&item);
    }
}

template <class T>
void eraseProxy(std::vector<std::unique_ptr<T>>& list, const T* proxy) {
    std::erase_if(list, [proxy](const std::unique_ptr<T>& p) { return p.get() == proxy; });
}

/// Bullet's damping keeps (1 - d)^dt of the velocity per step; our drag takes drag × dt of it.
float dampingFor(float drag, float dt) {
    // Written as a negated test so that NaN also ends up as no damping.
    if (!(drag > 0)) {
        return 0;
    }
    // With drag 1 and a step of 0.02 s, keep is 0.98 and the damping 1 - 0.98^50, about 0.636;
    // Bullet then keeps 0.364^0.02 = 0.98 per step, as intended. A drag of 60 would make keep
    // negative, so it stops the body fully.
    float keep = 1 - drag * dt;
    return keep <= 0 ? 1.0f : 1.0f - std::pow(keep, 1.0f / dt);
}

btVector3 freeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return btVector3(hasConstraint(constraints, x) ? 0 : 1, hasConstraint(constraints, y) ? 0 : 1,
                     hasConstraint(constraints, z) ? 0 : 1);
}

}  // namespace

PhysicsScene::PhysicsScene() : contacts_(*this) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    // Bullet keeps only the raw pointer, so filter_ has to live as long as the world can look for
    // pairs.
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(toBt(gravity_));
    // All bits set: every layer meets every other until setLayersCollide clears a pair.
    layerMatrix_.fill(~0u);
}

PhysicsScene::~PhysicsScene() {
    // Constraints refer to bodies, so joints go first. Tearing down a body also removes its
    // trigger objects, which leaves only the static colliders for the last loop.
    for (auto& joint : joints_) {
        teardownJoint(*joint);
    }
    for (auto& body : bodies_) {
        teardownBody(*body);
    }
    for (auto& collider : colliders_) {
        removeObject(collider->object.get());
    }
}

// --- Registration -----------------------------------------------------------------------

void PhysicsScene::addBody(Rigidbody& rigidbody) {
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rigidbody = &rigidbody;
    proxy->ref = &rigidbody;
    proxy->owner = &rigidbody.sceneObject();
    proxy->transform = &rigidbody.transform();
    rigidbody.proxy_ = proxy.get();
    queue(dirtyBodies_, *proxy);
    bodies_.push_back(std::move(proxy));
    // The new body may take over colliders on its object and below it that were static or belonged
    // to a body further up.
    attachmentsDirty_ = true;
}

void PhysicsScene::removeBody(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody.proxy_;
    if (!proxy) {
        return;
    }
    // Runs while the collider list is still complete, because the teardown walks it to remove the
    // trigger objects.
    teardownBody(*proxy);
    for (ColliderProxy* collider : proxy->colliders) {
        // The collider is left without an owner and its shape marked for rebuilding. The next
        // flush gives it to a body further up, if there is one, or makes it static.
        collider->body = nullptr;
        collider->shapeDirty = true;
        queue(dirtyColliders_, *collider);
    }
    for (auto& joint : joints_) {
        if (joint->a == proxy || joint->b == proxy) {
            joint->a = joint->b = nullptr;
            queue(dirtyJoints_, *joint);
        }
    }
    std::erase(dirtyBodies_, proxy);
    std::erase(writeOrder_, proxy);
    rigidbody.proxy_ = nullptr;
    eraseProxy(bodies_, proxy);
    attachmentsDirty_ = true;
}

void PhysicsScene::bodyChanged(BodyProxy& proxy) {
    queue(dirtyBodies_, proxy);
}

void PhysicsScene::addCollider(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->owner = &collider.sceneObject();
    proxy->transform = &collider.transform();
    proxy->id = collider.id();
    // Numbers only grow, so sorting by them gives registration order.
    proxy->order = nextOrder_++;
    collider.proxy_ = proxy.get();
    queue(dirtyColliders_, *proxy);
    colliders_.push_back(std::move(proxy));
    attachmentsDirty_ = true;
}

void PhysicsScene::removeCollider(Collider& collider) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy) {
        return;
    }
    if (proxy->body) {
        detachFromBody(*proxy);
    }
    removeObject(proxy->object.get());
    std::erase(dirtyColliders_, proxy);
    std::erase(movedStatics_, proxy);
    // The id is copied because the proxy is destroyed before the contacts are told.
    ObjectId id = proxy->id;
    collider.proxy_ = nullptr;
    eraseProxy(colliders_, proxy);
    // Last, once the scene is consistent: the partners' exit callbacks may run game code.
    contacts_.dropCollider(id);
}

void PhysicsScene::colliderChanged(ColliderProxy& proxy) {
    proxy.shapeDirty = true;
    queue(dirtyColliders_, proxy);
}

void PhysicsScene::addJoint(Joint& joint) {
    auto proxy = std::make_unique<JointProxy>();
    proxy->joint = &joint;
    // A joint that is neither of these two types keeps the default kind, Fixed.
    if (dynamic_cast<HingeJoint*>(&joint)) {
        proxy->kind = JointProxy::Kind::Hinge;
    } else if (dynamic_cast<ConfigurableJoint*>(&joint)) {
        proxy->kind = JointProxy::Kind::Configurable;
    }
    joint.proxy_ = proxy.get();
    queue(dirtyJoints_, *proxy);
    joints_.push_back(std::move(proxy));
}

void PhysicsScene::removeJoint(Joint& joint) {
    JointProxy* proxy = joint.proxy_;
    if (!proxy) {
        return;
    }
    teardownJoint(*proxy);
    std::erase(dirtyJoints_, proxy);
    joint.proxy_ = nullptr;
    eraseProxy(joints_, proxy);
}

void PhysicsScene::jointChanged(JointProxy& proxy, bool retakeFrame) {
    // Without this the rebuilt constraint would pull the bodies back to the relative pose recorded
    // earlier.
    if (retakeFrame) {
        proxy.frameTaken = false;
    }
    queue(dirtyJoints_, proxy);
}

// --- Structure ----------------------------------------------------------------------------

void PhysicsScene::flush() {
    // Comes first because it queues the colliders and bodies whose ownership changed, and the
    // loops below must see them.
    if (attachmentsDirty_) {
        resolveAttachments();
    }
    // Bullet consults the pair filter when a pair forms, not on later steps, so a changed layer
    // matrix reaches existing pairs only by re-adding the objects.
    if (refilterAll_) {
        refilterAll_ = false;
        for (auto& body : bodies_) {
            if (body->body) {
                readdObject(*body->body);
            }
        }
        for (auto& collider : colliders_) {
            if (collider->object) {
                readdObject(*collider->object);
            }
        }
    }
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        ColliderProxy& collider = *dirtyColliders_[i];
        collider.queued = false;
        // A collider on a body is not rebuilt alone: the body's shape, centre of mass and inertia
        // depend on all of its colliders together.
        if (collider.body) {
            queue(dirtyBodies_, *collider.body);
        } else {
            rebuildStatic(collider);
        }
    }
    dirtyColliders_.clear();
    for (size_t i = 0; i < dirtyBodies_.size(); ++i) {
        dirtyBodies_[i]->queued = false;
        rebuildBody(*dirtyBodies_[i]);
    }
    dirtyBodies_.clear();
    // Joints come last, since rebuildJoint needs finished Bullet bodies and the body rebuilds
    // above queue the joints they tore down.
    for (size_t i = 0; i < dirtyJoints_.size(); ++i) {
        dirtyJoints_[i]->queued = false;
        rebuildJoint(*dirtyJoints_[i]);
    }
    dirtyJoints_.clear();
    if (writeOrderDirty_) {
        sortWriteOrder();
    }
}

// Finds the nearest registered rigidbody, starting at the collider's own object and going up. One
// without a proxy is passed over, so the collider can fall to a body higher up or to none.
BodyProxy* PhysicsScene::bodyFor(const Collider& collider) const {
    for (const SceneObject* object = &collider.sceneObject(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            if (rigidbody && rigidbody->proxy_) {
                return rigidbody->proxy_;
            }
        }
    }
    return nullptr;
}

void PhysicsScene::resolveAttachments() {
    attachmentsDirty_ = false;
    for (auto& owned : colliders_) {
        ColliderProxy& collider = *owned;
        collider.parent = collider.owner->parent();
        BodyProxy* body = bodyFor(*collider.collider);
        // An unchanged owner costs nothing more; otherwise the collider leaves its old body or
        // drops its static object before it is assigned anew.
        if (body == collider.body) {
            continue;
        }
        if (collider.body) {
            detachFromBody(collider);
        }
        removeObject(collider.object.get());
        collider.object.reset();
        collider.body = body;
        collider.shapeDirty = true;
        if (body) {
            // Inserts by registration order: a collider with order 3 goes between those with 2 and
            // 5, however late it was attached.
            auto& list = body->colliders;
            auto at =
                std::lower_bound(list.begin(), list.end(), collider.order,
                                 [](const ColliderProxy* c, uint32_t o) { return c->order < o; });
            list.insert(at, &collider);
            queue(dirtyBodies_, *body);
        } else {
            queue(dirtyColliders_, collider);
        }
    }
    for (auto& body : bodies_) {
        const SceneObject& object = body->rigidbody->sceneObject();
        // Depth counts all ancestors, with or without a body: a root object has 0, its grandchild
        // 2. Only a registered rigidbody above makes the body nested.
        body->depth = 0;
        body->nested = false;
        for (const SceneObject* up = object.parent(); up; up = up->parent()) {
            ++body->depth;
            for (const auto& component : up->components()) {
                auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
                body->nested = body->nested || (rigidbody && rigidbody->proxy_);
            }
        }
    }
    writeOrderDirty_ = true;
}

void PhysicsScene::detachFromBody(ColliderProxy& collider) {
    BodyProxy& body = *collider.body;
    // The body's Bullet object still uses the collider's shape: take it out now.
    teardownBody(body);
    // Erased only after the teardown, which still had to find this collider in the list to remove
    // its trigger object.
    std::erase(body.colliders, &collider);
    std::erase(body.solids, &collider);
    std::erase(body.triggers, &collider);
    queue(dirtyBodies_, body);
    collider.body = nullptr;
}

void PhysicsScene::sortWriteOrder() {
    writeOrderDirty_ = false;
    writeOrder_.clear();
    for (auto& body : bodies_) {
        writeOrder_.push_back(body.get());
    }
    // A parent has a smaller depth than its children, so bodies on ancestors come before those
    // below them. Equal depths stay in registration order.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyProxy* x, const BodyProxy* y) { return x->depth < y->depth; });
}

// For a collider on a built body, triggers included, the pose follows from the body's centre of
// mass pose and inBody. Otherwise the collider's own object decides, and the transform is used
// only when there is none.
btTransform PhysicsScene::shapePose(const ColliderProxy& proxy) const {
    if (proxy.body && proxy.body->body) {
        return proxy.body->body->getWorldTransform() * proxy.inBody;
    }
    if (proxy.object) {
        return proxy.object->getWorldTransform();
    }
    const Transform& transform = proxy.collider->transform();
    return toBt(transform.transformPoint(colliderCenter(*proxy.collider)), transform.rotation());
}

void PhysicsScene::rebuildStatic(ColliderProxy& proxy) {
    // The object points at the current shape, so it leaves the world before buildShape can replace
    // that shape. With the object gone, shapePose below reads the transform instead of the old
    // pose.
    removeObject(proxy.object.get());
    proxy.object.reset();
    const Collider& collider = *proxy.collider;
    const Transform& transform = collider.transform();
    buildShape(proxy, transform.lossyScale(), false);
    // Recorded before the early return, so a collider without a shape also has its current matrix
    // stored.
    proxy.synced = transform.localToWorldMatrix();
    if (!proxy.shape) {
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(proxy.shape.get());
    object->setWorldTransform(shapePose(proxy));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    object->setFriction(kFriction);
    object->setActivationState(ISLAND_SLEEPING);
    proxy.tag = CollisionTag{
        CollisionTag::Kind::Static, nullptr, &proxy, layerIndex(collider.sceneObject().layer()),
        collider.isTrigger(),       false};
    object->setUserPointer(&proxy.tag);
    proxy.object = std::move(object);
    addObject(*proxy.object);
    // Bullet skips a pair when both objects are inactive. Waking the new static lets it be tested
    // against bodies already asleep.
    wakeStatic(proxy);
}

// Places the colliders relative to the object's position and rotation, finds the centre of mass
// and moves the poses to it. Returns the total volume of the solids, which is 0 when none of them
// has any; bodyShape and bodyPose depend on the results.
float PhysicsScene::placeShapes(BodyProxy& proxy, Vec3 position, Quat rotation) {
    proxy.solids.clear();
    proxy.triggers.clear();
    Quat inverse = glm::inverse(rotation);
    float totalVolume = 0;
    Vec3 weighted(0);
    for (ColliderProxy* collider : proxy.colliders) {
        const Transform& transform = collider->collider->transform();
        Vec3 scale = transform.lossyScale();
        // The scale is compared exactly, so any change rebuilds the shape. A shape last built for
        // a static collider is not reused on a body either.
        if (collider->shapeDirty || !collider->shapeBuiltForBody || collider->shapeScale != scale) {
            buildShape(*collider, scale, true);
        }
        if (!collider->shape) {
            continue;
        }
        Vec3 center = transform.transformPoint(colliderCenter(*collider->collider));
        collider->inBody = toBt(inverse * (center - position), inverse * transform.rotation());
        // Triggers get a pose but add no volume, so they do not shift the centre of mass.
        if (collider->collider->isTrigger()) {
            proxy.triggers.push_back(collider);
            continue;
        }
        proxy.solids.push_back(collider);
        totalVolume += collider->volume;
        weighted += collider->volume * toVec(collider->inBody.getOrigin());
    }
    Vec3 center(0);
    // Volumes act as weights: volume 1 at x = 0 and volume 3 at x = 4 put the centre at x = 3. If
    // no solid has volume, the plain average of their origins avoids dividing by zero.
    if (totalVolume > 0) {
        center = weighted / totalVolume;
    } else if (!proxy.solids.empty()) {
        for (const ColliderProxy* solid : proxy.solids) {
            center += toVec(solid->inBody.getOrigin()) / float(proxy.solids.size());
        }
    }
    proxy.centerOfMass = center;
    for (ColliderProxy* collider : proxy.colliders) {
        collider->inBody.getOrigin() -= toBt(center);
    }
    return totalVolume;
}

btCollisionShape* PhysicsScene::bodyShape(BodyProxy& proxy) {
    proxy.compound.reset();
    if (proxy.solids.empty()) {
        return &proxy.emptyShape;
    }
    const btTransform& only = proxy.solids.front()->inBody;
    // A lone solid is its own centre of mass, so in practice its rotation decides whether the
    // shape can be used without a compound. The absolute value is needed because q and -q are the
    // same rotation.
    bool plain = proxy.solids.size() == 1 && only.getOrigin().fuzzyZero() &&
                 std::abs(only.getRotation().w()) > 1 - 1e-6f;
    if (plain) {
        proxy.solids.front()->inBody.setIdentity();
        return proxy.solids.front()->shape.get();
    }
    // The compound does not own its children; the shapes stay with the collider proxies and must
    // outlive it.
    proxy.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(proxy.solids.size()));
    for (ColliderProxy* solid : proxy.solids) {
        proxy.compound->addChildShape(solid->inBody, solid->shape.get());
    }
    return proxy.compound.get();
}

void PhysicsScene::rebuildBody(BodyProxy& proxy) {
    Rigidbody& rigidbody = *proxy.rigidbody;
    // Must precede the velocity choice below, because the teardown stores the old body's
    // velocities in keptLinear and keptAngular.
    teardownBody(proxy);
    // A rebuilt body moves on as it moved; a new one starts from the component's values.
    btVector3 linear = proxy.everBuilt ? proxy.keptLinear : toBt(rigidbody.velocity_);
    btVector3 angular = proxy.everBuilt ? proxy.keptAngular : toBt(rigidbody.angularVelocity_);
    proxy.everBuilt = true;
    const Transform& transform = rigidbody.transform();
    Vec3 position = transform.position();
    Quat rotation = transform.rotation();
    proxy.synced = transform.localToWorldMatrix();
    proxy.scale = transform.lossyScale();
    float volume = placeShapes(proxy, position, rotation);
    btCollisionShape* shape = bodyShape(proxy);

    bool kinematic = rigidbody.isKinematic_;
    // Bullet takes mass 0 as a body that forces cannot move, which a kinematic body has to be.
    float mass = kinematic ? 0.0f : rigidbody.mass_;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        inertia = bodyInertia(proxy.solids, mass, volume);
    }
    // There is no motion state, so Bullet does not write poses back to the transform by itself.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = proxy.bodyPose(position, rotation);
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kLinearSleepThreshold;
    info.m_angularSleepingThreshold = kAngularSleepThreshold;
    proxy.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *proxy.body;
    if (kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, and it takes no starting velocity.
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
    // Has to come before the body is added: Bullet gives an added dynamic body the world's gravity
    // unless the flag set here forbids it.
    applySettings(proxy);
    proxy.tag = CollisionTag{CollisionTag::Kind::Body,
                             &proxy,
                             nullptr,
                             layerIndex(rigidbody.sceneObject().layer()),
                             false,
                             !kinematic};
    // The pair filter reads the tag as soon as the body enters the broadphase and refuses pairs
    // without one, so the pointer is set before adding.
    body.setUserPointer(&proxy.tag);
    dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    addTriggerObjects(proxy);
    markJointsOf(proxy);
}

void PhysicsScene::addTriggerObjects(BodyProxy& proxy) {
    bool kinematic = proxy.rigidbody->isKinematic_;
    for (ColliderProxy* trigger : proxy.triggers) {
        // A trigger gets its own object instead of a place in the body's shape, so it reports
        // overlaps without pushing anything or adding mass.
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(trigger->shape.get());
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        trigger->tag = CollisionTag{CollisionTag::Kind::Trigger,
                                    &proxy,
                                    trigger,
                                    layerIndex(trigger->collider->sceneObject().layer()),
                                    true,
                                    !kinematic};
        object->setUserPointer(&trigger->tag);
        trigger->object = std::move(object);
        addObject(*trigger->object);
    }
    placeTriggers(proxy);
}

void PhysicsScene::applySettings(BodyProxy& proxy) {
    const Rigidbody& rigidbody = *proxy.rigidbody;
    btRigidBody& body = *proxy.body;
    RigidbodyConstraints constraints = rigidbody.constraints();
    proxy.freezes = constraints != RigidbodyConstraints::None && !rigidbody.isKinematic_;
    body.setLinearFactor(freeAxes(constraints, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(freeAxes(constraints, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
    // The damping is converted for the current step length, so it holds only while stepLength_
    // stays the same.
    body.setDamping(dampingFor(rigidbody.drag_, stepLength_),
                    dampingFor(rigidbody.angularDrag_, stepLength_));
    if (rigidbody.useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(gravity_));
    } else {
        // The flag stops Bullet from restoring gravity when the body is added or the world's
        // gravity changes.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsScene::setMass(BodyProxy& proxy, float mass) {
    btRigidBody& body = *proxy.body;
    if (proxy.rigidbody->isKinematic_ || body.getInvMass() == 0) {
        return;
    }
    // Inertia grows in proportion to mass for the same shape. Going from mass 2 to 6 gives 6 × 0.5
    // = 3, so the inertia triples without a rebuild. The body must already be built.
    btVector3 inertia = body.getLocalInertia() * (mass * body.getInvMass());
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.activate();
}

void PhysicsScene::teardownBody(BodyProxy& proxy) {
    // Joints on either side go first, as their constraints refer to the Bullet body. They are
    // queued to return once the body is rebuilt.
    for (auto& joint : joints_) {
        if (joint->a == &proxy || joint->b == &proxy) {
            teardownJoint(*joint);
            queue(dirtyJoints_, *joint);
        }
    }
    for (ColliderProxy* collider : proxy.colliders) {
        removeObject(collider->object.get());
        collider->object.reset();
    }
    // Velocities are saved only from an existing body, so a second teardown before the rebuild
    // does not lose them.
    if (proxy.body) {
        proxy.keptLinear = proxy.body->getLinearVelocity();
        proxy.keptAngular = proxy.body->getAngularVelocity();
    }
    removeObject(proxy.body.get());
    proxy.body.reset();
    proxy.compound.reset();
}

void PhysicsScene::markJointsOf(const BodyProxy& proxy) {
    const Rigidbody* rigidbody = proxy.rigidbody;
    for (auto& joint : joints_) {
        Rigidbody* connected = joint->joint->connectedBody();
        // Compares components instead of proxy.a and proxy.b, which are empty in a suspended
        // joint. This is how a joint comes back when its missing body is built.
        if (joint->joint->getComponent<Rigidbody>() == rigidbody || connected == rigidbody) {
            queue(dirtyJoints_, *joint);
        }
    }
}

void PhysicsScene::rebuildJoint(JointProxy& proxy) {
    teardownJoint(proxy);
    Joint& joint = *proxy.joint;
    Rigidbody* own = joint.getComponent<Rigidbody>();
    if (!own) {
        // Rebuilds may happen often, so this error is logged once per registration.
        if (!proxy.reportedMissingBody) {
            proxy.reportedMissingBody = true;
            Log::error(fmt::format("{} on '{}' has no Rigidbody on its object; it holds nothing",
                                   joint.typeName(), joint.name()));
        }
        return;
    }
    Rigidbody* connected = joint.connectedBody();
    if (connected == own) {
        Log::error(fmt::format("{} on '{}' is connected to its own Rigidbody; it holds nothing",
                               joint.typeName(), joint.name()));
        return;
    }
    BodyProxy* a = own->proxy_;
    BodyProxy* b = connected ? connected->proxy_ : nullptr;
    if (!a || !a->body || (connected && (!b || !b->body))) {
        return;  // suspended until both bodies are simulated
    }
    // The frame survives ordinary rebuilds: a hinge standing at 30 degrees when its limits change
    // still measures from its original zero.
    if (!proxy.frameTaken) {
        takeJointFrame(proxy, *a, b);
    }
    proxy.a = a;
    proxy.b = b;
    proxy.constraint = buildConstraint(proxy, *a, b);
    // The second argument turns off collisions between the two linked bodies.
    dynamics_->addConstraint(proxy.constraint.get(), true);
    a->body->activate();
    if (b) {
        b->body->activate();
    }
}

void PhysicsScene::takeJointFrame(JointProxy& proxy, const BodyProxy& a, const BodyProxy* b) {
    Joint& joint = *proxy.joint;
    const Transform& own = a.rigidbody->transform();
    Vec3 anchor = own.transformPoint(joint.anchor_);
    proxy.frameInA = jointAxes(proxy);
    Quat axes = own.rotation() * proxy.frameInA;
    if (b) {
        const Transform& other = b->rigidbody->transform();
        // Expresses A's joint axes in B's frame, so both sides coincide in world space at this
        // moment and the present relative pose becomes the rest pose.
        proxy.frameInB = glm::inverse(other.rotation()) * axes;
        if (joint.autoConfigureConnectedAnchor_) {
            // The point is stored without B's scale; buildConstraint multiplies the scale back in.
            joint.connectedAnchor_ = other.inverseTransformPoint(anchor);
        }
    } else {
        proxy.frameInB = axes;
        if (joint.autoConfigureConnectedAnchor_) {
            joint.connectedAnchor_ = anchor;
        }
    }
    proxy.frameTaken = true;
}

void PhysicsScene::teardownJoint(JointProxy& proxy) {
    if (proxy.constraint) {
        dynamics_->removeConstraint(proxy.constraint.get());
        proxy.constraint.reset();
        // Bodies that slept while held must wake to react to losing the joint. One of them may be
        // the world or have no Bullet body.
        for (BodyProxy* body : {proxy.a, proxy.b}) {
            if (body && body->body) {
                body->body->activate();
            }
        }
    }
    proxy.a = proxy.b = nullptr;
    // A newly built constraint starts with its motor off, so the flag has to match.
    proxy.motorWasOn = false;
}

void PhysicsScene::addObject(btCollisionObject& object) {
    ++structureVersion_;
    // Rigid bodies need their own call, or Bullet would detect their collisions without simulating
    // them.
    if (auto* body = btRigidBody::upcast(&object)) {
        dynamics_->addRigidBody(body, btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
    } else {
        dynamics_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
    }
}

void PhysicsScene::removeObject(btCollisionObject* object) {
    // An object without a broadphase handle is not in the world, so null or already removed
    // objects are accepted.
    if (object && object->getBroadphaseHandle()) {
        ++structureVersion_;
        dynamics_->removeCollisionObject(object);
    }
}

void PhysicsScene::readdObject(btCollisionObject& object) {
    // Leaving the world drops the object's pairs; on its return they are found anew and put to the
    // filter.
    removeObject(&object);
    addObject(object);
    // Sleepers would not look at their new pairs; wake what was re-added.
    auto* tag = static_cast<CollisionTag*>(object.getUserPointer());
    if (tag->kind == CollisionTag::Kind::Static) {
        wakeStatic(*tag->collider);
    } else if (tag->body->body && !tag->body->rigidbody->isKinematic_) {
        tag->body->body->activate();
    }
}

void PhysicsScene::wakeStatic(ColliderProxy& proxy) {
    // movedThisStep keeps a static from being listed twice.
    if (proxy.object && !proxy.movedThisStep) {
        proxy.movedThisStep = true;
        proxy.object->forceActivationState(ACTIVE_TAG);
        movedStatics_.push_back(&proxy);
    }
}

// --- Settings -----------------------------------------------------------------------------

void PhysicsScene::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    dynamics_->setGravity(toBt(gravity));
    // Bullet's own setGravity passes over sleeping bodies, so the value is set on each body that
    // uses gravity. Bodies built later read gravity_.
    for (auto& body : bodies_) {
        if (body->body && body->rigidbody->useGravity_) {
            body->body->setGravity(toBt(gravity));
        }
    }
}

int PhysicsScene::layerIndex(int layer) {
    // Layers outside 0 to 31 count as layer 0, so 40 behaves like 0. This keeps the array index
    // and the bit shift in range.
    return layer >= 0 && layer < 32 ? layer : 0;
}

bool PhysicsScene::layersCollide(int a, int b) const {
    return (layerMatrix_[layerIndex(a)] >> layerIndex(b)) & 1u;
}

void PhysicsScene::setLayersCollide(int a, int b, bool collide) {
    if (layersCollide(a, b) == collide) {
        return;
    }
    a = layerIndex(a);
    b = layerIndex(b);
    // The bit is known to differ, so flipping it sets the wanted value. The matrix stays
    // symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 change. For equal layers a
    // second flip would undo the first.
    layerMatrix_[a] ^= 1u << b;
    if (a != b) {
        layerMatrix_[b] ^= 1u << a;
    }
    // Pairs that already exist follow the new setting from the next flush.
    refilterAll_ = true;
}

}  // namespace engine::detail
