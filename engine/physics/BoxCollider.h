#pragma once
// A box collider: `center` and full `size` in the object's local (scaled) space.

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

class BoxCollider final : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    /// Full edge lengths; negative values count as their magnitude.
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

    /// Content sets center and size.
    static void describe(TypeBuilder<BoxCollider>& type);

private:
    Vec3 center_{0};
    Vec3 size_{1};
};

}  // namespace engine
