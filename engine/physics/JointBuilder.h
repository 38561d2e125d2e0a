#pragma once
// Internal to engine/physics: Bullet constraints for our joints, and the hinge motor drive.

#include "engine/physics/PhysicsProxies.h"

namespace engine::detail {

/// The joint's axes in its own object's frame (Bullet's hinge turns about the frame's Z).
Quat jointAxes(const JointProxy& proxy);
/// A constraint between a and b (the world when b is empty) from the frame taken earlier.
std::unique_ptr<btTypedConstraint> buildConstraint(const JointProxy& proxy, BodyProxy& a,
                                                   BodyProxy* b);
/// Sets a hinge's motor for the coming step of `dt` seconds.
void driveHinge(JointProxy& proxy, float dt);

}  // namespace engine::detail
