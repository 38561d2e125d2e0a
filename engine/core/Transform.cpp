/*
 * Keeps each node's local position, rotation and scale, and derives world values from them on
 * demand. Setters store local values and mark the subtree dirty; getters go through updateWorld,
 * which brings the ancestors up to date before combining. World-space setters convert into the
 * parent's space and then use the local setters. Hierarchy edits work on the owning sibling lists
 * of SceneObject, keep the sibling numbers right, and tell the World when an object's effective
 * active state changes.
 */
#include "engine/core/Transform.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Divides per axis, giving 0 where the divisor is 0 instead of infinity: (2, 2, 2) by (4, 0, 1)
// becomes (0.5, 0, 2).
Vec3 divideScale(Vec3 scale, Vec3 by) {
    auto safe = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return {safe(scale.x, by.x), safe(scale.y, by.y), safe(scale.z, by.z)};
}

}  // namespace

// Dirt spreads downwards and updateWorld cleans from the top, so a clean transform has only clean
// ancestors. The early return relies on that rule; code that clears dirty_ elsewhere must keep it.
void Transform::markDirty() {
    if (dirty_) {
        return;  // a dirty transform's descendants are dirty already
    }
    dirty_ = true;
    for (const auto& child : sceneObject().children()) {
        child->transform().markDirty();
    }
}

void Transform::updateWorld() const {
    if (!dirty_) {
        return;
    }
    // Applied right to left: scale, rotate, translate. With scale 2, no rotation and position (5,
    // 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    if (const Transform* up = parent()) {
        up->updateWorld();
        world_ = up->world_ * local;
        // Rotation is combined separately from the matrix, so scale never has to be factored out
        // of it.
        worldRotation_ = up->worldRotation_ * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markDirty();
}

void Transform::setLocalRotation(Quat rotation) {
    // Keeps the quaternion at unit length, so repeated products do not drift and the matrix built
    // from it carries no scale.
    localRotation_ = glm::normalize(rotation);
    markDirty();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markDirty();
}

void Transform::setLocalPositionAndRotation(Vec3 position, Quat rotation) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    markDirty();
}

Vec3 Transform::position() const {
    updateWorld();
    return Vec3(world_[3]);
}

void Transform::setPosition(Vec3 position) {
    const Transform* up = parent();
    setLocalPosition(up ? up->inverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}

void Transform::setRotation(Quat rotation) {
    const Transform* up = parent();
    // World rotation is parent times local, hence local is inverse parent times world: under a
    // parent turned 90 degrees about Y, a wanted 120 is stored as 30.
    setLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
    const Transform* up = parent();
    if (up) {
        setLocalPositionAndRotation(up->inverseTransformPoint(position),
                                    glm::inverse(up->rotation()) * rotation);
    } else {
        setLocalPositionAndRotation(position, rotation);
    }
}

// Multiplies scales axis by axis up the chain and ignores rotations, so it is only approximate
// when a rotated node sits under a non-uniform scale.
Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::translate(Vec3 offset, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(offset) : offset));
}

void Transform::rotate(Vec3 eulerDegrees, Space relativeTo) {
    Quat turn = math::fromEuler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = math::angleAxis(degrees, axis);
    // Both arguments are computed from the old pose before either is stored. Turning 180 degrees
    // about Y around the origin takes (2, 0, 0) to (-2, 0, 0).
    setPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(direction) > math::kEpsilon) {
        setRotation(math::lookRotation(direction, worldUp));
    }
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
    return Vec3(localToWorldMatrix() * Vec4(localPoint, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(worldPoint, 1));
}

// Undoes rotation only, so length is preserved; inverseTransformVector also undoes scale.
Vec3 Transform::inverseTransformDirection(Vec3 worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

Vec3 Transform::transformVector(Vec3 localVector) const {
    // The 3x3 part drops the translation, which a vector must not pick up.
    return glm::mat3(localToWorldMatrix()) * localVector;
}

Vec3 Transform::inverseTransformVector(Vec3 worldVector) const {
    return glm::inverse(glm::mat3(localToWorldMatrix())) * worldVector;
}

const Mat4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}

Transform* Transform::parent() const {
    SceneObject* up = sceneObject().parent();
    return up ? &up->transform() : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject().children().size());
}

Transform* Transform::child(int index) const {
    const auto& children = sceneObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw std::out_of_range("Transform::child: index " + std::to_string(index) +
                                " out of range for '" + name() + "'");
    }
    return &children[index]->transform();
}

// Walks the path one segment at a time from this transform. Empty and "." segments are skipped,
// ".." goes up, and among children of equal name the first wins. "Arm/../Leg" enters Arm, returns
// and enters Leg; an empty path yields this transform, and a failed step ends the loop with
// nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == "..") {
            current = current->parent();
            continue;
        }
        const Transform* next = nullptr;
        for (const auto& child : current->sceneObject().children()) {
            if (child->name() == segment) {
                next = &child->transform();
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* top = this;
    while (Transform* up = top->parent()) {
        top = up;
    }
    return top;
}

// Counts a transform as its own child, which lets setParent refuse self-parenting with the same
// test.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// The list that owns this object: the parent's children, the World's roots, or nullptr for a
// detached root.
std::vector<std::unique_ptr<SceneObject>>* Transform::siblings() const {
    SceneObject& self = sceneObject();
    if (self.parent_) {
        return &self.parent_->children_;
    }
    return self.world_ ? &self.world_->roots_ : nullptr;
}

int Transform::siblingIndex() const {
    return siblings() ? sceneObject().siblingIndex_ : 0;
}

void Transform::setSiblingIndex(int index) {
    auto* siblings = this->siblings();
    if (!siblings) {
        return;
    }
    int from = siblingIndex();
    int last = static_cast<int>(siblings->size()) - 1;
    // Negative or too large means last: with four siblings, both -1 and 9 become 3.
    int to = index < 0 || index > last ? last : index;
    if (from == to) {
        return;
    }
    auto moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    // The index refers to the list after removal, so it is the final place: moving A from 0 to 2
    // in A B C D gives B C A D. Numbers change only from the smaller index on.
    siblings->insert(siblings->begin() + to, std::move(moved));
    SceneObject::renumber(*siblings, static_cast<size_t>(std::min(from, to)));
    if (World* world = sceneObject().world()) {
        world->index_.markMoved();
    }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = sceneObject();
    if (newParent == parent()) {
        return;
    }
    if (newParent && newParent->isChildOf(*this)) {
        Log::error("Cannot make '" + name() + "' a child of its own descendant '" +
                   newParent->name() + "'");
        return;
    }
    World* world = self.world();
    // Such an object is in no sibling list, so there is no owning pointer to move.
    if (!self.parent() && !world) {
        throw std::logic_error("A detached root ('" + name() +
                               "') is owned by its holder; hand it to World::adopt instead");
    }
    if (newParent && newParent->sceneObject().world() != world) {
        throw std::logic_error("Cannot move '" + name() + "' between worlds or into a template");
    }

    // Read before the move, because these values are computed through the old parent.
    Vec3 oldPosition = position();
    Quat oldRotation = rotation();
    Vec3 oldScale = lossyScale();
    bool wasActive = self.activeInHierarchy();

    // Holding the owning pointer keeps the object alive between the two lists.
    std::unique_ptr<SceneObject> owned = SceneObject::takeFrom(*siblings(), self);
    if (newParent) {
        self.parent_ = &newParent->sceneObject();
        SceneObject::appendTo(self.parent_->children_, std::move(owned));
    } else {
        self.parent_ = nullptr;
        SceneObject::appendTo(world->roots_, std::move(owned));
    }
    self.updateActiveInHierarchy();
    if (world) {
        world->index_.markMoved();
    }

    // The cached world values were computed under the old parent.
    dirty_ = false;
    markDirty();
    if (worldPositionStays) {
        const Transform* up = parent();
        // Under an unrotated, unscaled parent at (10, 0, 0), an old position of (12, 0, 0) becomes
        // local (2, 0, 0).
        localPosition_ = up ? up->inverseTransformPoint(oldPosition) : oldPosition;
        localRotation_ =
            up ? glm::normalize(glm::inverse(up->rotation()) * oldRotation) : oldRotation;
        localScale_ = up ? divideScale(oldScale, up->lossyScale()) : oldScale;
        dirty_ = false;
        markDirty();
    }

    bool nowActive = self.activeInHierarchy();
    // Runs last, when parent, flags and pose are final. Moving an active object under an inactive
    // parent deactivates its whole tree here.
    if (world && wasActive != nowActive) {
        if (nowActive) {
            world->activateTree(self);
        } else {
            world->deactivateTree(self);
        }
    }
}

}  // namespace engine
