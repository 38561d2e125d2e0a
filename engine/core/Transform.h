#pragma once
// Position, rotation and scale of a SceneObject and its place in the hierarchy (parent,
// ordered children, sibling order). Every SceneObject has exactly one, its first component.
// World values are derived from the parent chain and cached until something above changes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    Vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(math::fromEuler(degrees)); }
    void setLocalPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return math::toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(math::fromEuler(degrees)); }
    void setPositionAndRotation(Vec3 position, Quat rotation);
    /// World scale as the product of the scales up the chain (exact without skew).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }
    /// Turns the object so that its forward is `direction`.
    void setForward(Vec3 direction) { setRotation(math::lookRotation(direction, math::kUp)); }

    void translate(Vec3 offset, Space relativeTo = Space::Self);
    void rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 target, Vec3 worldUp = math::kUp);

    Vec3 transformPoint(Vec3 localPoint) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;
    /// Rotation only (no scale).
    Vec3 transformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 inverseTransformDirection(Vec3 worldDirection) const;
    /// Rotation and scale, no translation.
    Vec3 transformVector(Vec3 localVector) const;
    Vec3 inverseTransformVector(Vec3 worldVector) const;
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Hierarchy.
    Transform* parent() const;
    /// Moves the object under `parent` (nullptr: a scene root), at the end of its children.
    /// With `worldPositionStays` the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int index) const;
    /// Descendant by a path of names joined by "/", or nullptr.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }

private:
    friend class SceneObject;
    friend class World;

    /// The list that owns this object: its parent's children or the World's roots.
    std::vector<std::unique_ptr<SceneObject>>* siblings() const;
    void markDirty();
    void updateWorld() const;
    void setLocalsKeepingWorld(const Mat4& world);

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};

    mutable bool dirty_ = true;
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace engine
