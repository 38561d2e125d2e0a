/*
 * Steps the physics scene in the world's fixed-step phase and answers ray queries against it. Both
 * raycast methods go through castRay, which brings the scene up to date, lets Bullet's broadphase
 * offer candidates to RayCast, and turns the sorted records into hits. Gravity and layer settings
 * are passed on to the scene, with gravity checked first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using detail::ColliderProxy;
using detail::CollisionTag;
using detail::PhysicsScene;

// One hit before sorting. The fraction runs from 0 at the ray's start to 1 at its end, and the
// collider pointer refers to the scene's own record, used only until castRay returns.
struct RayHitRecord {
    const ColliderProxy* collider;
    float fraction;
    btVector3 normal;
};

/// Tests each collider whose box the ray crosses, shape by shape, so a hit names the exact
/// collider even inside a body made of several.
class RayCast final : public btBroadphaseRayCallback {
public:
    RayCast(const btVector3& from, const btVector3& to, uint32_t layerMask, bool hitTriggers,
            std::vector<RayHitRecord>& out)
        : from_(btTransform(btQuaternion::getIdentity(), from)),
          to_(btTransform(btQuaternion::getIdentity(), to)),
          layerMask_(layerMask),
          hitTriggers_(hitTriggers),
          out_(out) {
        // The broadphase reads these base-class fields for its box tests, so they must be filled
        // before rayTest. Direction (0, 0, -1) gives inverses (large, large, -1) and signs (0, 0,
        // 1); the large value stands in for a division by zero.
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The ray's length, beyond which boxes are not considered.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* tag = static_cast<const CollisionTag*>(object->getUserPointer());
        // An object not tagged as a body stands for one collider and is tested with its own shape
        // and pose. A body is tested solid by solid, each placed by its pose within the body.
        if (tag->kind != CollisionTag::Kind::Body) {
            test(*tag->collider, *object, *object->getCollisionShape(),
                 object->getWorldTransform());
            return true;
        }
        for (const ColliderProxy* solid : tag->body->solids) {
            test(*solid, *object, *solid->shape, object->getWorldTransform() * solid->inBody);
        }
        return true;
    }

private:
    void test(const ColliderProxy& collider, btCollisionObject& object,
              const btCollisionShape& shape, const btTransform& pose) {
        int layer = PhysicsScene::layerIndex(collider.collider->sceneObject().layer());
        // Bit n of the mask admits layer n: mask 5 has bits 0 and 2, so layers 0 and 2 pass and
        // layer 1 does not.
        if (!(layerMask_ & (1u << layer)) || (collider.collider->isTrigger() && !hitTriggers_)) {
            return;
        }
        // A ray that starts inside a sphere, box or capsule does not hit that collider, but can
        // still hit others further on.
        if (shape.isConvex() && contains(shape, pose, from_.getOrigin())) {
            return;
        }
        btCollisionWorld::ClosestRayResultCallback result(from_.getOrigin(), to_.getOrigin());
        btCollisionWorld::rayTestSingle(from_, to_, &object, &shape, pose, result);
        if (result.hasHit()) {
            out_.push_back(
                {&collider, result.m_closestHitFraction, result.m_hitNormalWorld.normalized()});
        }
    }

    // Works in the shape's own frame. The comparisons are strict, so a point exactly on the
    // surface counts as outside.
    static bool contains(const btCollisionShape& shape, const btTransform& pose,
                         const btVector3& point) {
        btVector3 local = pose.invXform(point);
        switch (shape.getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                return local.length() < static_cast<const btSphereShape&>(shape).getRadius();
            case BOX_SHAPE_PROXYTYPE: {
                btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
                return std::abs(local.x()) < half.x() && std::abs(local.y()) < half.y() &&
                       std::abs(local.z()) < half.z();
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto& capsule = static_cast<const btCapsuleShape&>(shape);
                int axis = capsule.getUpAxis();
                // Finds the nearest point on the capsule's inner segment. With half height 1 and
                // radius 0.5 along y, the point (0, 1.3, 0) clamps to (0, 1, 0), is 0.3 away and
                // so lies inside.
                btVector3 onAxis(0, 0, 0);
                onAxis[axis] =
                    btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
                return (local - onAxis).length() < capsule.getRadius();
            }
            // Other shapes count as not containing the point and go on to the normal ray test.
            default:
                return false;
        }
    }

    btTransform from_;
    btTransform to_;
    uint32_t layerMask_;
    bool hitTriggers_;
    std::vector<RayHitRecord>& out_;
};

std::vector<RaycastHit> castRay(PhysicsScene& scene, Vec3 origin, Vec3 direction, float maxDistance,
                                uint32_t layerMask, bool hitTriggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    // Only the direction matters, not its length. A zero or non-finite direction, a non-finite
    // origin, or a distance that is NaN or not positive gives an empty result before the scene is
    // touched.
    Vec3 unit = math::isFinite(direction) ? math::normalizedOrZero(direction) : Vec3(0);
    if (unit == Vec3(0) || !math::isFinite(origin) || std::isnan(maxDistance) || maxDistance <= 0) {
        return hits;
    }
    scene.prepareQuery();
    // Infinity is a valid distance and is cut to the limit here, so the end point stays
    // computable.
    float length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
    btVector3 from = detail::toBt(origin);
    btVector3 to = detail::toBt(origin + unit * length);
    std::vector<RayHitRecord> records;
    RayCast cast(from, to, layerMask, hitTriggers, records);
    scene.dynamics().getBroadphase()->rayTest(from, to, cast);
    // The broadphase reports objects in no useful order, so hits are sorted by distance; equal
    // fractions fall back to the collider's order number, which keeps ties repeatable.
    std::stable_sort(records.begin(), records.end(), [](const auto& x, const auto& y) {
        return x.fraction < y.fraction ||
               (x.fraction == y.fraction && x.collider->order < y.collider->order);
    });
    if (nearestOnly && records.size() > 1) {
        records.resize(1);
    }
    for (const RayHitRecord& record : records) {
        RaycastHit& hit = hits.emplace_back();
        // Fraction 0.25 of a 40 unit ray gives distance 10, and the point is 10 units along the
        // unit direction.
        hit.distance = record.fraction * length;
        hit.point = origin + unit * hit.distance;
        hit.normal = detail::toVec(record.normal);
        hit.collider = record.collider->collider;
        // A collider without a body leaves the hit's rigidbody at its default.
        if (record.collider->body) {
            hit.rigidbody = record.collider->body->rigidbody;
        }
    }
    return hits;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), scene_(std::make_unique<detail::PhysicsScene>()) {
    // The hook captures this, so it must be removed before the object goes away, as the destructor
    // does. The step length is read at every call, so a changed fixed delta takes effect on the
    // next step.
    hookId_ = world.addPhaseHook(FramePhase::FixedStep,
                                 [this] { scene_->step(world_.time().fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    world_.removePhaseHook(hookId_);
}

Vec3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    // A NaN or infinite component is refused with a warning and the old gravity stays in force.
    if (!math::isFinite(gravity)) {
        Log::warning("PhysicsWorld: gravity must be finite; it stays as it was");
        return;
    }
    scene_->setGravity(gravity);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return scene_->layersCollide(a, b);
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    scene_->setLayersCollide(a, b, collide);
}

// Returns the first of the sorted hits, or nothing when the ray is invalid or meets no admitted
// collider.
std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits =
        castRay(*scene_, origin, direction, maxDistance, layerMask, hitTriggers, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) {
    return castRay(*scene_, origin, direction, maxDistance, layerMask, hitTriggers, false);
}

}  // namespace engine
