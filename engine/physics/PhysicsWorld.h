#pragma once
// The World's rigid-body simulation (world.service<PhysicsWorld>()): steps once per fixed step
// after fixedUpdate, keeps bodies and transforms in sync, delivers contact and trigger
// callbacks after each step, and answers ray casts. Main thread only.
//
// Each fixed step: scene poses go to static colliders and kinematic bodies (a moved dynamic
// body is placed where its transform now is), pending kinematic moves are applied, the
// simulation advances by time().fixedDeltaTime(), dynamic bodies write their poses back to
// their transforms, then enter/stay/exit callbacks run for every component of the objects
// involved (disabled ones included), in a fixed order; a stay between sleeping bodies
// carries no contact points. When a collider leaves the simulation, its partners get their
// exit at once.

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace detail {
class PhysicsScene;
}

class PhysicsWorld final : public WorldService {
public:
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr uint32_t kAllLayers = ~0u;
    /// Rays longer than this (an infinite maxDistance included) stop here.
    static constexpr float kMaxRayDistance = 100000;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// Units per second squared; (0, -9.81, 0) unless set.
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    /// Whether colliders on layers a and b collide and touch triggers (all pairs by default).
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    /// The nearest collider a ray meets within `maxDistance`, among those whose object's layer
    /// is in `layerMask`; triggers only with `hitTriggers`. A zero or non-finite direction, or
    /// a non-finite origin, hits nothing. Colliders that contain the origin are not hit.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = math::kInfinity,
                                      uint32_t layerMask = kDefaultRaycastLayers,
                                      bool hitTriggers = true);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = math::kInfinity,
                                      uint32_t layerMask = kDefaultRaycastLayers,
                                      bool hitTriggers = true) {
        return raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
    }
    /// Every collider the ray meets (one hit each), nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = math::kInfinity,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       bool hitTriggers = true);
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = math::kInfinity,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       bool hitTriggers = true) {
        return raycastAll(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
    }

    /// The simulation behind this service (for the physics components).
    detail::PhysicsScene& scene() { return *scene_; }

private:
    World& world_;
    std::unique_ptr<detail::PhysicsScene> scene_;
    int hookId_ = 0;
};

}  // namespace engine
