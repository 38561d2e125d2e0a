#pragma once
// Internal to engine/physics: Bullet shapes for our colliders at a given object scale.

#include "engine/physics/PhysicsProxies.h"

namespace engine::detail {

/// The collider's centre in its object's local (unscaled) space.
Vec3 colliderCenter(const Collider& collider);
/// Builds proxy.shape, proxy.volume and mesh storage for `scale` (the object's lossy scale).
/// A mesh becomes its convex hull when `forBody`. Leaves no shape when there is nothing to
/// collide with (an empty mesh).
void buildShape(ColliderProxy& proxy, Vec3 scale, bool forBody);
/// Diagonal inertia of `solids` (poses in the body frame) for a body of `mass`, split among
/// them by volume. A body without shapes gets that of a unit cube.
btVector3 bodyInertia(const std::vector<ColliderProxy*>& solids, float mass, float totalVolume);

}  // namespace engine::detail
