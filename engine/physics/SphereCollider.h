#pragma once
// A sphere collider: `center` in the object's local space; the radius grows with the largest
// axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class SphereCollider final : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    /// Content sets center and radius.
    static void describe(TypeBuilder<SphereCollider>& type);

private:
    Vec3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace engine
