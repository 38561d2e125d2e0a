#pragma once
// A capsule collider: `height` is the full length (caps included) along local axis
// `direction` (0 = X, 1 = Y, 2 = Z), `radius` that of the caps, both in local scaled space.

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class CapsuleCollider final : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    /// 0, 1 or 2; any other value is refused with a warning.
    void setDirection(int axis);

    /// Content sets center, radius, height and direction (0, 1 or 2).
    static void describe(TypeBuilder<CapsuleCollider>& type);

protected:
    /// Refuses a direction that content or a copy wrote out of range (Y stays).
    void awake() override;

private:
    static constexpr int kDefaultDirection = 1;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = kDefaultDirection;
};

}  // namespace engine
