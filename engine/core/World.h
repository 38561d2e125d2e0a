#pragma once
// The World: the scene's roots, the frame loop, time, layers, routines, delayed calls and
// the engine's per-world services (tweens, physics, input...). Main thread only.
//
// Lifecycle of a component, as scene code expects it:
// - awake runs once, when its object is created or instantiated in the World and is active
//   in the hierarchy (even if the component itself is disabled); then onEnable if enabled.
//   Both run inside the creating call, for every component of the new tree, parents first.
// - start runs once, before the component's first update and never inside the creating
//   call, so a caller can set fields between creating and starting.
// - Deactivating an object runs onDisable on its enabled components and stops every routine
//   owned by its subtree; disabling one component runs its onDisable and stops nothing.
// - destroy takes effect at the end of the frame (a second call is harmless);
//   destroyImmediate acts at once. onDisable, then onDestroy (for awoken components), then
//   the objects are deleted and every Ref to them reads as empty.
// - Contact and trigger callbacks reach disabled components too.
//
// One frame (step), in this order:
//  1. time advances (scaled by the time scale; unscaled kept beside it)
//  2. pending start calls
//  3. zero or more fixed steps: fixedUpdate, FramePhase::FixedStep (physics step, contact
//     and trigger callbacks), routines waiting for the fixed step, FramePhase::FixedLate
//     (fixed tweens)
//  4. FramePhase::Input (input read and dispatched), FramePhase::Messages
//  5. update; routines waiting for the next frame, for seconds or a condition; delayed
//     calls; FramePhase::Update (normal tweens)
//  6. FramePhase::Animate, FramePhase::SolveIk, FramePhase::Puppets
//  7. lateUpdate; FramePhase::Late (late tweens)
//  8. FramePhase::Render (only does work when something asked for a picture)
//  9. routines waiting for the end of the frame
// 10. deferred destroys are carried out
// An exception thrown by one component's hook or by a routine is logged; the frame goes on.

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// A component the index holds as a T: a plain cast for Component's own subclasses, a cross
// cast for interfaces.
template <class T>
T* componentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail

enum class FramePhase {
    FixedStep,
    FixedLate,
    Input,
    Messages,
    Update,
    Animate,
    SolveIk,
    Puppets,
    Late,
    Render,
    Count
};

/// Base of the engine's per-world systems. A service is created on first use by
/// World::service<S>() with S(World&), and destroyed after every object of the World.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The World most recently created and still alive (single-instance managers use it).
    static World* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    LayerTable& layers() { return layers_; }
    const LayerTable& layers() const { return layers_; }
    RoutineScheduler& routines() { return routines_; }

    /// A new active object under `parent` (nullptr: a scene root).
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    /// Moves a detached tree into the World under `parent` and runs awake and onEnable for
    /// the whole tree. Without `worldPositionStays` its local values are kept.
    SceneObject& adopt(std::unique_ptr<SceneObject> tree, Transform* parent = nullptr,
                       bool worldPositionStays = false);
    /// Destroys at the end of the frame; calling it again, or on a gone object, is harmless.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    void destroyImmediate(SceneObject& object);
    void destroyImmediate(Component& component);

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    /// "Name" finds the first active object of that name anywhere (depth first);
    /// "Root/Child/..." follows a path from a scene root.
    SceneObject* find(std::string_view nameOrPath) const;
    /// The enabled T components of active objects, in scene order, from the World's index
    /// (no walk). With `includeInactive`, a walk that adds inactive objects and disabled ones.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    /// Destroys at once every scene root not kept across scenes (scene loading uses it).
    void unloadScene();
    /// The name of the scene loaded last ("" before any); scene loading sets it.
    const std::string& activeSceneName() const { return activeSceneName_; }
    void setActiveSceneName(std::string name) { activeSceneName_ = std::move(name); }

    /// Runs one frame of `unscaledDeltaSeconds` (clamped to the maximum delta).
    void step(float unscaledDeltaSeconds);
    void runFrames(int count, float unscaledDeltaSeconds = 1.0f / 60.0f);
    /// While set, each frame adds its time per section to `profile` (nullptr: stop).
    void setFrameProfile(FrameProfile* profile) { profile_ = profile; }

    /// The one S of this World, created on first use.
    template <class S>
    S& service();
    /// The S of this World if it was created, else nullptr.
    template <class S>
    S* findService() const;
    /// Calls `hook` in `phase` of every frame, in the order hooks were added.
    int addPhaseHook(FramePhase phase, std::function<void()> hook);
    void removePhaseHook(int id);

    /// Runs `call` after `seconds` of scaled time unless `owner` is gone (Behaviour::invoke).
    void scheduleCall(ObjectId owner, std::function<void()> call, float seconds);
    void cancelCalls(ObjectId owner);
    bool hasCalls(ObjectId owner) const;

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    struct Hook {
        int id;
        std::function<void()> call;
    };
    struct DelayedCall {
        ObjectId owner;
        double due;
        int frame;
        std::function<void()> call;
    };
    using HookMember = void (Component::*)();

    template <class T>
    const std::vector<Component*>& indexed() const;

    // Lifecycle, driven by SceneObject, Component and Transform.
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void activateTree(SceneObject& object);
    void deactivateTree(SceneObject& object);
    void runDestroyHooks(SceneObject& object);
    void destroyComponentHooks(Component& component);
    void attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void setWorldOfTree(SceneObject& object);

    void callHook(Component& component, HookMember hook, const char* hookName);
    template <int List>
    void runPhase();
    void addToPhases(Component& component);
    void removeFromPhases(Component& component);
    void runPendingStarts();
    void runHooks(FramePhase phase);
    void runDelayedCalls();
    void runPendingDestroys();
    /// Adds the time since the previous lap to `section` of the profile, if one is set.
    void lap(FrameProfile::Section section) {
        if (profile_) [[unlikely]] {
            addLap(section);
        }
    }
    void addLap(FrameProfile::Section section);

    Time time_;
    Screen screen_;
    LayerTable layers_;
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<SceneObject>> roots_;
    mutable ComponentIndex index_;
    std::vector<ObjectId> pendingStarts_, pendingStartsScratch_;
    std::vector<Component*> phaseLists_[3];
    bool phaseHoles_[3] = {false, false, false};
    std::vector<ObjectId> pendingDestroys_, pendingDestroysScratch_;
    std::vector<DelayedCall> delayedCalls_, delayedCallsScratch_;
    // Boxed so a hook that adds or removes hooks never moves the one running.
    std::vector<std::unique_ptr<Hook>> hooks_[static_cast<int>(FramePhase::Count)];
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> services_;
    World* previousCurrent_ = nullptr;
    FrameProfile* profile_ = nullptr;
    std::chrono::steady_clock::time_point lapStart_;
    std::string activeSceneName_;
};

template <class T>
const std::vector<Component*>& World::indexed() const {
    return index_.members(ComponentIndex::slotOf<T>(), [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    });
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    if (includeInactive) {
        for (const auto& root : roots_) {
            if (T* found = root->getComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<Component*>& found = indexed<T>();
    return found.empty() ? nullptr : detail::componentAs<T>(found.front());
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    if (includeInactive) {
        for (const auto& root : roots_) {
            auto found = root->getComponentsInChildren<T>(true);
            result.insert(result.end(), found.begin(), found.end());
        }
        return result;
    }
    const std::vector<Component*>& found = indexed<T>();
    result.reserve(found.size());
    for (Component* component : found) {
        result.push_back(detail::componentAs<T>(component));
    }
    return result;
}

template <class S>
S& World::service() {
    if (S* existing = findService<S>()) {
        return *existing;
    }
    auto created = std::make_unique<S>(*this);
    S& result = *created;
    services_.emplace_back(std::type_index(typeid(S)), std::move(created));
    return result;
}

template <class S>
S* World::findService() const {
    for (const auto& [type, service] : services_) {
        if (type == std::type_index(typeid(S))) {
            return static_cast<S*>(service.get());
        }
    }
    return nullptr;
}

}  // namespace engine
