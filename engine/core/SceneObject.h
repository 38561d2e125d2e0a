#pragma once
// A node of the scene: name, layer, tag, its own active flag, a Transform, ordered children
// and ordered components. A SceneObject either lives in a World (created there or adopted
// by it) or is detached (a template), in which case no lifecycle hook ever runs on it.

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Transform;
class World;

class SceneObject final : public Object {
public:
    /// A detached object with a Transform and nothing else.
    static std::unique_ptr<SceneObject> create(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Layer index into the World's layer table (0 is "Default").
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    /// The World it lives in, or nullptr while detached.
    World* world() const { return world_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    bool activeSelf() const { return activeSelf_; }
    /// Own flag and every ancestor's (kept up to date as flags and parents change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs awake (first time) and onEnable; deactivating runs onDisable and
    /// stops every routine owned by the object and its descendants.
    void setActive(bool active);

    /// Kept when the World loads another scene (only meaningful on a scene root).
    bool keepAcrossScenes() const { return keepAcrossScenes_; }
    void setKeepAcrossScenes(bool keep) { keepAcrossScenes_ = keep; }
    /// Destroy was requested and takes effect at the end of the frame.
    bool isPendingDestroy() const { return pendingDestroy_; }

    /// Moves the detached root `child` under this detached object, after its children (how
    /// templates and copies are assembled before a World adopts them).
    SceneObject& addChild(std::unique_ptr<SceneObject> child);

    /// Adds a component; on an active object of a World its awake and onEnable run at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        addComponent(std::move(component));
        return result;
    }
    Component& addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// Depth first, this object included; inactive objects only with `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its ancestors.
    template <class T>
    T* getComponentInParent() const;

private:
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;
    /// Puts `object` at the end of `siblings` / takes it out of them, keeping each sibling's
    /// number (its place in the list) right.
    static SceneObject& appendTo(Siblings& siblings, std::unique_ptr<SceneObject> object);
    static std::unique_ptr<SceneObject> takeFrom(Siblings& siblings, SceneObject& object);
    static void renumber(Siblings& siblings, size_t from);
    /// Recomputes activeInHierarchy after this object's flag or parent changed, and below it
    /// as far as the answer changes.
    void updateActiveInHierarchy();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int siblingIndex_ = 0;  // place among the parent's children or the World's roots
    bool keepAcrossScenes_ = false;
    bool pendingDestroy_ = false;
    World* world_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (T* found = object->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
