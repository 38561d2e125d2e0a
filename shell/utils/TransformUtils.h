#pragma once
// Searches of the scene hierarchy for components by type, depth and activity, and a few
// transform conveniences (the chained ones act on one shared current transform). Main thread;
// returned pointers are valid for the calling code only (hold a Ref beyond that).

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "shell/utils/IntVec2.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace posegame {

class TransformUtils {
public:
    /// The component's object is active in the hierarchy and the component is enabled.
    static bool isActive(const engine::Component& component) {
        return component.isActiveAndEnabled();
    }

    /// The node's own T when it has one that passes (`includeInactive` or active); otherwise,
    /// while `childrenDepth` > 0, the first match among the children, depth first.
    template <class T>
    static T* find(const engine::Transform* transform, int childrenDepth, bool includeInactive);
    /// Depth 5, active components only.
    template <class T>
    static T* find(const engine::Transform* transform) {
        return find<T>(transform, 5, false);
    }
    /// The first node with a T whose object is named `name` (activity ignored).
    template <class T>
    static T* find(const engine::Transform* transform, std::string_view name, int childrenDepth);

    /// Appends every T of a node that passes the activity test, node first, then its children
    /// down to `depth` levels.
    template <class T>
    static void findAll(const engine::Transform* transform, std::vector<T*>& out, int depth,
                        bool includeInactive);
    template <class T>
    static void findAll(const engine::Transform* transform, std::vector<T*>& out,
                        bool includeInactive) {
        findAll<T>(transform, out, 5, includeInactive);
    }

    /// The first T up the parent chain, the node itself only with `includeSelf`.
    template <class T>
    static T* findParent(const engine::Transform* transform, bool includeSelf);

    /// The first match of find<T>(root, depth - 1, includeInactive) over the scene's roots.
    template <class T>
    static T* findInScene(const engine::World& world, int depth, bool includeInactive);
    /// For each root, its first active match of find<T>(root, depth - 1): at most one per root.
    template <class T>
    static void findAllInScene(const engine::World& world, std::vector<T*>& out, int depth);

    /// The active scene. A World holds one scene at a time (AssetLibrary::loadScene replaces
    /// its roots), so the scene's handle is its World: the most recently created one still
    /// alive, or nullptr while there is none.
    static engine::World* getGameScene();

    static void setLayerRecursively(engine::Transform& transform, int layer);

    /// Activates or deactivates `object`, or the object `component` sits on; nothing for
    /// nullptr or an empty reference.
    static void setShown(engine::SceneObject* object, bool shown) {
        if (object) {
            object->setActive(shown);
        }
    }
    static void setShown(engine::Component* component, bool shown) {
        if (component) {
            component->sceneObject().setActive(shown);
        }
    }
    template <class T>
    static void setShown(const engine::Ref<T>& part, bool shown) {
        setShown(part.get(), shown);
    }

    /// Makes `transform` the current transform of the shared instance and returns it.
    static TransformUtils& set(engine::Transform& transform);
    TransformUtils& localScaleX(float value);
    TransformUtils& localScaleY(float value);
    TransformUtils& localScaleZ(float value);
    /// Moves the world position by (x, y, z).
    TransformUtils& add(float x, float y, float z);

    /// pivot + rotation × (point - pivot).
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot,
                                               engine::Quat rotation);
    static std::vector<engine::Vec2> toV2(const std::vector<IntVec2>& points);
    /// The box from the smallest to the largest x and y (z 0); an empty box for no points.
    static engine::Bounds getBounds(const std::vector<engine::Vec2>& points);
    /// The box holding every box of the list, points (zero-size boxes) included; throws
    /// std::invalid_argument for an empty list.
    static engine::Bounds encapsulateBounds(const std::vector<engine::Bounds>& boxes);

private:
    /// The root above `candidate` when find<T>(root, depth - 1, false) would accept it as its
    /// own match (active, enabled, its object's first T, within reach); else nullptr.
    template <class T>
    static const engine::SceneObject* sceneMatchRoot(const T& candidate, int depth);

    static TransformUtils& shared();
    engine::Transform& current() const { return current_.require(); }

    engine::Ref<engine::Transform> current_;
};

template <class T>
T* TransformUtils::find(const engine::Transform* transform, int childrenDepth,
                        bool includeInactive) {
    if (!transform) {
        return nullptr;
    }
    const engine::SceneObject& node = transform->sceneObject();
    if (!includeInactive && !node.activeInHierarchy()) {
        return nullptr;  // nothing below an inactive object is active
    }
    if (T* own = node.getComponent<T>(); own && (includeInactive || isActive(*own))) {
        return own;
    }
    if (childrenDepth > 0) {
        for (const auto& child : node.children()) {
            if (T* found = find<T>(&child->transform(), childrenDepth - 1, includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
T* TransformUtils::find(const engine::Transform* transform, std::string_view name,
                        int childrenDepth) {
    if (!transform) {
        return nullptr;
    }
    const engine::SceneObject& node = transform->sceneObject();
    if (T* own = node.getComponent<T>(); own && node.name() == name) {
        return own;
    }
    if (childrenDepth > 0) {
        for (const auto& child : node.children()) {
            if (T* found = find<T>(&child->transform(), name, childrenDepth - 1)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
void TransformUtils::findAll(const engine::Transform* transform, std::vector<T*>& out, int depth,
                             bool includeInactive) {
    if (!transform) {
        return;
    }
    const engine::SceneObject& node = transform->sceneObject();
    if (!includeInactive && !node.activeInHierarchy()) {
        return;  // nothing below an inactive object is active
    }
    for (T* component : node.getComponents<T>()) {
        if (includeInactive || isActive(*component)) {
            out.push_back(component);
        }
    }
    if (depth > 0) {
        for (const auto& child : node.children()) {
            findAll<T>(&child->transform(), out, depth - 1, includeInactive);
        }
    }
}

template <class T>
T* TransformUtils::findParent(const engine::Transform* transform, bool includeSelf) {
    for (; transform; transform = transform->parent(), includeSelf = true) {
        if (includeSelf) {
            if (T* own = transform->sceneObject().getComponent<T>()) {
                return own;
            }
        }
    }
    return nullptr;
}

template <class T>
const engine::SceneObject* TransformUtils::sceneMatchRoot(const T& candidate, int depth) {
    const engine::SceneObject& node = candidate.sceneObject();
    if (node.getComponent<T>() != &candidate || !isActive(candidate)) {
        return nullptr;
    }
    const engine::SceneObject* root = &node;
    int level = 0;
    for (; root->parent(); root = root->parent()) {
        ++level;
    }
    return level <= std::max(depth - 1, 0) ? root : nullptr;
}

template <class T>
T* TransformUtils::findInScene(const engine::World& world, int depth, bool includeInactive) {
    if (!includeInactive) {
        // The World's index lists the active ones in scene order, the order of the walk below.
        for (T* candidate : world.findObjectsOfType<T>()) {
            if (sceneMatchRoot(*candidate, depth)) {
                return candidate;
            }
        }
        return nullptr;
    }
    for (const auto& root : world.roots()) {
        if (T* found = find<T>(&root->transform(), depth - 1, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void TransformUtils::findAllInScene(const engine::World& world, std::vector<T*>& out, int depth) {
    // In scene order a root's matches come together; the first of them is that root's.
    const engine::SceneObject* lastRoot = nullptr;
    for (T* candidate : world.findObjectsOfType<T>()) {
        const engine::SceneObject* root = sceneMatchRoot(*candidate, depth);
        if (root && root != lastRoot) {
            out.push_back(candidate);
            lastRoot = root;
        }
    }
}

}  // namespace posegame
