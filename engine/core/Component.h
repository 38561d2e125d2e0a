#pragma once
// Base of everything attached to a SceneObject. The World calls the lifecycle hooks in the
// order documented in World.h; a type overrides the hooks it needs. The owning SceneObject
// owns its components; hold other components through Ref.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class World;
class Time;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    /// The object's name.
    const std::string& name() const;
    /// The World the object lives in; throws for a detached object (a template).
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    /// Enabling runs onEnable (and start before the next update); disabling runs onDisable.
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Name of the concrete class, without namespace (for logs and content files).
    virtual std::string_view typeName() const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;

    // Lifecycle hooks; the World calls them, never game code. Component's own update,
    // fixedUpdate and lateUpdate are empty and tell the World that the type has none.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Contact and trigger callbacks of the physics step, delivered to disabled components too.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onCollisionStay(const Collision& collision) {}
    virtual void onCollisionExit(const Collision& collision) {}

private:
    friend class ComponentIndex;
    friend class SceneObject;
    friend class World;

    enum Phase : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool pendingDestroy_ = false;
    uint8_t unusedPhases_ = 0;  // phases whose hook turned out to be Component's empty one
    int32_t phaseSlots_[3] = {-1, -1, -1};
    int32_t indexClass_ = -1;  // the World's ComponentIndex entry for the concrete class
    int32_t liveSlot_ = -1;    // place in the ComponentIndex's list of live components
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
std::vector<T*> Component::getComponents() const {
    return owner_->getComponents<T>();
}

}  // namespace engine
