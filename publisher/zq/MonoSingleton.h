#pragma once
// Base of the publisher layer's managers (T, with V its platform interface): one T per World,
// found in the scene or created on an object named after T the first time Instance() is
// asked, kept across scene loads. Once the manager's component is destroyed, Instance()
// yields nothing for the rest of that World; a new World starts afresh. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace posegame::zq {

template <class T, class V>
class MonoSingleton : public engine::Behaviour {
public:
    /// The manager of the current World, found or created; nullptr once it was destroyed.
    static T* Instance();

    /// The type's name without "Manager" ("ToolManager" -> "Tool"); set when Instance()
    /// creates the manager.
    std::string mTag;
    /// The platform implementation; init creates it.
    std::unique_ptr<V> mInterface;

    /// Creates mInterface when it is empty and initialises it.
    virtual void init() = 0;
    void onDestroy() override;

protected:
    /// mInterface, made by init first when the manager came from the scene uninitialised.
    V& platform();

private:
    // The single instance's bookkeeping lives with the World, so it ends with it.
    struct State : engine::WorldService {
        explicit State(engine::World&) {}
        engine::Ref<T> mInstance;
        bool applicationIsQuitting = false;
    };

    static T& create(engine::World& world, State& state);
};

template <class T, class V>
T* MonoSingleton<T, V>::Instance() {
    engine::World* world = engine::World::current();
    if (!world) {
        throw std::logic_error("MonoSingleton::Instance needs a World");
    }
    State& state = world->service<State>();
    if (state.applicationIsQuitting) {
        return nullptr;
    }
    if (T* existing = state.mInstance.get()) {
        return existing;
    }
    std::vector<T*> found = world->findObjectsOfType<T>();
    if (found.empty()) {
        return &create(*world, state);
    }
    if (found.size() > 1) {
        engine::Log::error("More than 1!");
    }
    state.mInstance = found.front();
    return found.front();
}

template <class T, class V>
T& MonoSingleton<T, V>::create(engine::World& world, State& state) {
    auto component = std::make_unique<T>();
    std::string name(component->typeName());
    engine::Log::info("Instance Name: " + name);
    engine::SceneObject* object = world.find(name);
    if (!object) {
        object = &world.createObject(name);
    }
    T& manager = static_cast<T&>(object->addComponent(std::move(component)));
    state.mInstance = &manager;
    manager.mTag = name;
    for (size_t at = manager.mTag.find("Manager"); at != std::string::npos;
         at = manager.mTag.find("Manager", at)) {
        manager.mTag.erase(at, 7);
    }
    manager.init();
    object->setKeepAcrossScenes(true);
    return manager;
}

template <class T, class V>
void MonoSingleton<T, V>::onDestroy() {
    engine::Log::info("OnDestroy~~~~~~~");
    State& state = world().template service<State>();
    state.applicationIsQuitting = true;
    state.mInstance = nullptr;
}

template <class T, class V>
V& MonoSingleton<T, V>::platform() {
    if (!mInterface) {
        init();
    }
    if (!mInterface) {
        throw std::logic_error(std::string(typeName()) + "::init made no platform interface");
    }
    return *mInterface;
}

}  // namespace posegame::zq
