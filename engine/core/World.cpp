/*
 * Runs a scene's objects through their lifecycle and drives the frame. Objects enter through
 * adopt, which links a tree under its owner and then awakens and enables its components; newly
 * enabled ones queue by id until runPendingStarts starts them and puts them in the per-phase lists
 * that runPhase walks. Deferred destroys queue by id as well and are carried out last in step.
 * Hooks may create, disable or destroy things while a walk is under way, so the code looks ids up
 * again, leaves null holes in lists, and swaps queues into scratch vectors before running them.
 */
#include "engine/core/World.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace engine {

namespace {

// Backs World::current(). Each World saves the previous value on construction, so nested Worlds
// destroyed newest first hand the role back in turn.
World* currentWorld = nullptr;

// These index phaseLists_, phaseHoles_ and a component's phaseSlots_, and also the local kBits and
// kNames tables, so the order update, fixed, late must stay the same in each of them.
constexpr int kUpdateList = 0;
constexpr int kFixedList = 1;
constexpr int kLateList = 2;

// Walks depth first, parent before children: A with children B and D, where B has child C, is
// visited as A, B, C, D. The visitor is passed down by reference, so state it captures is shared
// by the whole walk. It has no way to stop the walk early; returning from it only ends the visit
// to one object.
template <class F>
void forEachInTree(SceneObject& object, F&& visit) {
    visit(object);
    // Index loop: a hook may add children while we walk.
    for (size_t i = 0; i < object.children().size(); ++i) {
        forEachInTree(*object.children()[i], visit);
    }
}

}  // namespace

World::World() : previousCurrent_(currentWorld) {
    currentWorld = this;
}

World::~World() {
    // Objects go first (their onDisable and onDestroy may still talk to services), then the
    // services in reverse order of creation.
    while (!roots_.empty()) {
        // Each pass destroys the last root and tests the list again, so roots that a destroy hook
        // creates are torn down too.
        destroyImmediate(*roots_.back());
    }
    while (!services_.empty()) {
        services_.pop_back();
    }
    if (currentWorld == this) {
        currentWorld = previousCurrent_;
    }
}

World* World::current() {
    return currentWorld;
}

SceneObject& World::createObject(std::string name, Transform* parent) {
    return adopt(SceneObject::create(std::move(name)), parent, false);
}

// The parent is checked before anything is linked, so a throw leaves this World unchanged and the
// passed tree is deleted with its owning pointer.
SceneObject& World::adopt(std::unique_ptr<SceneObject> tree, Transform* parent,
                          bool worldPositionStays) {
    if (parent && parent->sceneObject().world() != this) {
        throw std::logic_error("World::adopt: the parent '" + parent->name() +
                               "' is not in this World");
    }
    SceneObject& object = *tree;
    // Read before attaching: with worldPositionStays the detached tree's local pose is taken as
    // its world pose. For a local position of (1,0,0) under an unrotated, unscaled parent at
    // (5,0,0), the object stays at world (1,0,0) if the flag is set and lands at (6,0,0) if not.
    // Scale is not compensated. The pose is settled before activation, so awake already sees it.
    Vec3 position = object.transform().localPosition();
    Quat rotation = object.transform().localRotation();
    attach(std::move(tree), parent ? &parent->sceneObject() : nullptr);
    if (worldPositionStays) {
        object.transform().setPositionAndRotation(position, rotation);
    }
    if (object.activeInHierarchy()) {
        activateTree(object);
    }
    return object;
}

// Links a tree without running component hooks. The parent pointer has to be set before
// updateActiveInHierarchy, since the active state depends on the ancestors.
void World::attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& attached =
        SceneObject::appendTo(parent ? parent->children_ : roots_, std::move(object));
    attached.parent_ = parent;
    attached.updateActiveInHierarchy();
    setWorldOfTree(attached);
    // The new parent changes the world pose, so cached world values must be invalidated. Clearing
    // the flag first means markDirty does not find it already set.
    attached.transform().dirty_ = false;
    attached.transform().markDirty();
}

void World::setWorldOfTree(SceneObject& object) {
    forEachInTree(object, [this](SceneObject& o) { o.world_ = this; });
}

// Stops exceptions from a lifecycle hook here, so callers go on as if it had returned normally. A
// hook can still change or delete its own component, which is why callers look the id up again
// before touching it.
void World::callHook(Component& component, HookMember hook, const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::error(fmt::format("Exception in {}.{} on '{}': {}", component.typeName(), hookName,
                               component.name(), error.what()));
    } catch (...) {
        Log::error(fmt::format("Unknown exception in {}.{} on '{}'", component.typeName(), hookName,
                               component.name()));
    }
}

// Takes a component through awake, onEnable and then either the start queue or the phase lists. It
// can be called repeatedly: each flag is set before its hook runs, so a nested activation from
// inside the hook does not run that hook twice.
void World::activateComponent(Component& component) {
    ObjectId id = component.id();
    if (!component.awoken_) {
        component.awoken_ = true;
        callHook(component, &Component::awake, "awake");
        // awake may have destroyed, disabled or deactivated it.
        if (Object::find(id) == nullptr || !component.sceneObject().activeInHierarchy()) {
            return;
        }
    }
    // Tested after awake, so a disabled component is awoken but goes no further. The
    // pendingDestroy_ test keeps a component that is being destroyed from being enabled again.
    if (!component.enabled_ || component.enableCalled_ || component.pendingDestroy_) {
        return;
    }
    component.enableCalled_ = true;
    index_.add(component);
    callHook(component, &Component::onEnable, "onEnable");
    if (Object::find(id) == nullptr || !component.enableCalled_) {
        return;
    }
    // A component that has started before resumes its phases at once; a new one waits in the
    // queue, by id because it may be gone by then.
    if (component.started_) {
        addToPhases(component);
    } else {
        pendingStarts_.push_back(id);
    }
}

// Does nothing unless onEnable was begun, which keeps the two hooks paired. The component leaves
// the index and the phase lists before onDisable runs.
void World::deactivateComponent(Component& component) {
    if (!component.enableCalled_) {
        return;
    }
    component.enableCalled_ = false;
    index_.remove(component);
    removeFromPhases(component);
    callHook(component, &Component::onDisable, "onDisable");
}

void World::activateTree(SceneObject& root) {
    forEachInTree(root, [this](SceneObject& object) {
        for (size_t i = 0; i < object.components_.size(); ++i) {
            // Checked before each component because an earlier hook may have deactivated the
            // object. The return skips only this object; the walk goes on to its children, which
            // make the same check.
            if (!object.activeInHierarchy()) {
                return;
            }
            activateComponent(*object.components_[i]);
        }
    });
}

// Routines are stopped even on behaviours that were already disabled, for which
// deactivateComponent returns early. The enabled_ flags are left alone, so a later activateTree
// enables the same components.
void World::deactivateTree(SceneObject& root) {
    forEachInTree(root, [this](SceneObject& object) {
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            deactivateComponent(component);
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
                behaviour->stopAllRoutines();
            }
        }
    });
}

void World::addToPhases(Component& component) {
    static constexpr uint8_t kBits[3] = {Component::kUpdate, Component::kFixedUpdate,
                                         Component::kLateUpdate};
    for (int list = 0; list < 3; ++list) {
        // The slot test prevents a second entry in the same list, so a component already listed
        // can be passed again without being updated twice.
        if ((component.unusedPhases_ & kBits[list]) || component.phaseSlots_[list] >= 0) {
            continue;
        }
        component.phaseSlots_[list] = static_cast<int32_t>(phaseLists_[list].size());
        phaseLists_[list].push_back(&component);
    }
}

void World::removeFromPhases(Component& component) {
    for (int list = 0; list < 3; ++list) {
        int32_t slot = component.phaseSlots_[list];
        if (slot >= 0) {
            // The entry is nulled, not erased, because runPhase may be walking this list and other
            // components hold indices into it. runPhase closes the holes after its loop.
            phaseLists_[list][slot] = nullptr;
            component.phaseSlots_[list] = -1;
            phaseHoles_[list] = true;
        }
    }
}

// Calls one phase's hook on the components listed when the phase began, then compacts the list.
// Entries are read by index since a hook may append to the vector and reallocate it.
template <int List>
void World::runPhase() {
    // The hook is a compile-time choice so each call is a plain virtual call.
    static constexpr uint8_t kBits[3] = {Component::kUpdate, Component::kFixedUpdate,
                                         Component::kLateUpdate};
    static constexpr const char* kNames[3] = {"update", "fixedUpdate", "lateUpdate"};
    std::vector<Component*>& components = phaseLists_[List];
    // Components enabled during the phase wait for the next frame.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component) {
            continue;
        }
        try {
            if constexpr (List == kUpdateList) {
                component->update();
            } else if constexpr (List == kFixedList) {
                component->fixedUpdate();
            } else {
                component->lateUpdate();
            }
        } catch (const std::exception& error) {
            Log::error(fmt::format("Exception in {}.{} on '{}': {}", component->typeName(),
                                   kNames[List], component->name(), error.what()));
        } catch (...) {
            Log::error(fmt::format("Unknown exception in {}.{} on '{}'", component->typeName(),
                                   kNames[List], component->name()));
        }
        // Re-read the slot: the hook may have disabled or destroyed the component.
        if (components[i] == component && (component->unusedPhases_ & kBits[List])) {
            components[i] = nullptr;
            component->phaseSlots_[List] = -1;
            phaseHoles_[List] = true;
        }
    }
    // Slides the remaining entries down in order and rewrites their slots: [A, null, C] becomes
    // [A, C], with C's slot going from 2 to 1. removeFromPhases relies on those slots being exact.
    if (phaseHoles_[List]) {
        size_t kept = 0;
        for (Component* component : components) {
            if (component) {
                component->phaseSlots_[List] = static_cast<int32_t>(kept);
                components[kept++] = component;
            }
        }
        components.resize(kept);
        phaseHoles_[List] = false;
    }
}

// Repeats until the queue is empty, so components enabled by a start hook are started in the same
// frame. The swap lets those hooks append to pendingStarts_ while the scratch list is walked.
void World::runPendingStarts() {
    while (!pendingStarts_.empty()) {
        pendingStartsScratch_.swap(pendingStarts_);
        for (ObjectId id : pendingStartsScratch_) {
            auto* component = static_cast<Component*>(Object::find(id));
            // Drops ids that are gone, queued twice or disabled since. A component disabled before
            // its start is queued again when it is next enabled.
            if (!component || component->started_ || !component->enableCalled_) {
                continue;
            }
            // Set before the hook, so a component that disables and re-enables itself inside start
            // goes straight to the phase lists and not back into the queue.
            component->started_ = true;
            callHook(*component, &Component::start, "start");
            if (Object::find(id) && component->enableCalled_) {
                addToPhases(*component);
            }
        }
        pendingStartsScratch_.clear();
    }
}

void World::destroy(SceneObject& object) {
    if (object.pendingDestroy_) {
        return;
    }
    object.pendingDestroy_ = true;
    // Queued by id, so an object destroyed by other means before the end of the frame is simply
    // skipped.
    pendingDestroys_.push_back(object.id());
}

void World::destroy(Component& component) {
    if (&component == &component.transform()) {
        Log::error("A Transform cannot be destroyed; destroy its object instead ('" +
                   component.name() + "')");
        return;
    }
    if (component.pendingDestroy_) {
        return;
    }
    component.pendingDestroy_ = true;
    pendingDestroys_.push_back(component.id());
}

// Deactivates the whole tree before the first onDestroy, so that hook runs once the tree's
// components have been disabled. Nothing is deleted here; the caller does that.
void World::runDestroyHooks(SceneObject& root) {
    deactivateTree(root);
    forEachInTree(root, [this](SceneObject& object) {
        object.pendingDestroy_ = true;
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            component.pendingDestroy_ = true;
            cancelCalls(component.id());
            if (component.awoken_) {
                callHook(component, &Component::onDestroy, "onDestroy");
            }
        }
    });
}

void World::destroyImmediate(SceneObject& object) {
    ObjectId id = object.id();
    runDestroyHooks(object);
    if (Object::find(id) == nullptr) {
        return;  // a hook destroyed it already
    }
    // Takes ownership out of the parent's children or the root list; the tree is deleted when this
    // local goes out of scope.
    std::unique_ptr<SceneObject> owned =
        SceneObject::takeFrom(object.parent_ ? object.parent_->children_ : roots_, object);
}

void World::destroyComponentHooks(Component& component) {
    deactivateComponent(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->stopAllRoutines();
    }
    cancelCalls(component.id());
    component.pendingDestroy_ = true;
    if (component.awoken_) {
        callHook(component, &Component::onDestroy, "onDestroy");
    }
}

void World::destroyImmediate(Component& component) {
    if (&component == &component.transform()) {
        Log::error("A Transform cannot be destroyed; destroy its object instead ('" +
                   component.name() + "')");
        return;
    }
    ObjectId id = component.id();
    SceneObject& owner = component.sceneObject();
    destroyComponentHooks(component);
    if (Object::find(id) == nullptr) {
        return;
    }
    auto& components = owner.components_;
    // Searched for only after the hooks, which may have added or removed components and shifted
    // positions.
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != components.end()) {
        // Moved out first, so the component is deleted after the list has closed its gap.
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
    }
}

void World::runPendingDestroys() {
    // Destroys requested by onDisable or onDestroy land in the other vector and are handled by
    // another pass in the same frame.
    while (!pendingDestroys_.empty()) {
        pendingDestroysScratch_.swap(pendingDestroys_);
        for (ObjectId id : pendingDestroysScratch_) {
            Object* target = Object::find(id);
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                destroyImmediate(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                destroyImmediate(*component);
            }
        }
        pendingDestroysScratch_.clear();
    }
}

// "A/B/C" looks for "B/C" under each root named "A" until one has it, without testing whether the
// result is active. A plain name matches only active objects.
SceneObject* World::find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name() == rootName) {
                if (Transform* found = root->transform().find(nameOrPath.substr(slash + 1))) {
                    return &found->sceneObject();
                }
            }
        }
        return nullptr;
    }
    SceneObject* result = nullptr;
    for (const auto& root : roots_) {
        if (result) {
            break;
        }
        forEachInTree(*root, [&](SceneObject& object) {
            // The walk cannot be cut short, so the !result test is what keeps the first match.
            if (!result && object.name() == nameOrPath && object.activeInHierarchy()) {
                result = &object;
            }
        });
    }
    return result;
}

void World::unloadScene() {
    // Ids are collected first because destroying a root changes roots_, and a hook may destroy
    // another root on the list.
    std::vector<ObjectId> doomed;
    for (const auto& root : roots_) {
        if (!root->keepAcrossScenes()) {
            doomed.push_back(root->id());
        }
    }
    for (ObjectId id : doomed) {
        if (auto* object = static_cast<SceneObject*>(Object::find(id))) {
            destroyImmediate(*object);
        }
    }
}

int World::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    // Ids start at 1 and are unique across phases; 0 marks a removed hook.
    int id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back(std::make_unique<Hook>(Hook{id, std::move(hook)}));
    return id;
}

void World::removePhaseHook(int id) {
    // Only marked here: the hook may be the one running. runHooks drops it afterwards.
    for (auto& hooks : hooks_) {
        for (auto& hook : hooks) {
            if (hook->id == id) {
                hook->id = 0;
                hooksRemoved_ = true;
            }
        }
    }
}

void World::runHooks(FramePhase phase) {
    auto& hooks = hooks_[static_cast<int>(phase)];
    // The size is read on each pass, so a hook added to this phase while it runs is called in the
    // same pass.
    for (size_t i = 0; i < hooks.size(); ++i) {
        Hook* hook = hooks[i].get();
        if (hook->id == 0) {
            continue;
        }
        try {
            hook->call();
        } catch (const std::exception& error) {
            Log::error(fmt::format("Exception in a frame-phase hook: {}", error.what()));
        }
    }
    // The flag covers all phases, so every list is swept, not just the one that ran.
    if (hooksRemoved_) {
        for (auto& list : hooks_) {
            std::erase_if(list, [](const auto& h) { return h->id == 0; });
        }
        hooksRemoved_ = false;
    }
}

void World::scheduleCall(ObjectId owner, std::function<void()> call, float seconds) {
    // Due in scaled time: at time 10 with 2 seconds, the call waits for time 12 and is held back
    // while the time scale is 0. The frame number is stored so that runDelayedCalls can defer even
    // a zero delay to a later frame.
    delayedCalls_.push_back(
        DelayedCall{owner, time_.time() + seconds, time_.frameCount(), std::move(call)});
}

void World::cancelCalls(ObjectId owner) {
    std::erase_if(delayedCalls_, [owner](const DelayedCall& c) { return c.owner == owner; });
}

bool World::hasCalls(ObjectId owner) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(),
                       [owner](const DelayedCall& c) { return c.owner == owner; });
}

void World::runDelayedCalls() {
    if (delayedCalls_.empty()) {
        return;
    }
    // Calls may schedule more calls, which go into the emptied delayedCalls_ without disturbing
    // this loop. Entries not yet due are moved back there; those whose owner is gone are dropped.
    delayedCallsScratch_.swap(delayedCalls_);
    for (DelayedCall& call : delayedCallsScratch_) {
        if (Object::find(call.owner) == nullptr) {
            continue;
        }
        if (call.frame < time_.frameCount() && time_.time() >= call.due) {
            try {
                call.call();
            } catch (const std::exception& error) {
                Log::error(fmt::format("Exception in a delayed call: {}", error.what()));
            }
        } else {
            delayedCalls_.push_back(std::move(call));
        }
    }
    delayedCallsScratch_.clear();
}

void World::step(float unscaledDeltaSeconds) {
    if (profile_) [[unlikely]] {
        lapStart_ = std::chrono::steady_clock::now();
    }
    // A negative delta becomes 0 and a long stall is cut to the maximum, which also bounds how
    // many fixed steps the frame has to catch up. Unscaled time advances by the clamped value too.
    float delta = std::clamp(unscaledDeltaSeconds, 0.0f, time_.maximumDeltaTime_);
    time_.unscaledDeltaTime_ = delta;
    time_.deltaTime_ = delta * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    time_.unscaledTime_ += delta;
    ++time_.frameCount_;
    routines_.beginFrame();

    runPendingStarts();
    lap(FrameProfile::Starts);

    // Fixed time catches up with scaled time in whole steps. With a step of 0.02, fixed time 0 and
    // time 0.05, it runs at 0.02 and 0.04 and leaves 0.01 for later frames. The small tolerance
    // keeps rounding from delaying a step that is due exactly now.
    while (time_.fixedTime_ + time_.fixedDeltaTime_ <= time_.time_ + 1e-7) {
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        runPhase<kFixedList>();
        runHooks(FramePhase::FixedStep);
        routines_.resumeFixedStep();
        runHooks(FramePhase::FixedLate);
        time_.inFixedStep_ = false;
    }
    lap(FrameProfile::Fixed);

    runHooks(FramePhase::Input);
    lap(FrameProfile::Input);
    runHooks(FramePhase::Messages);
    lap(FrameProfile::Messages);

    runPhase<kUpdateList>();
    routines_.resumeUpdate();
    runDelayedCalls();
    runHooks(FramePhase::Update);
    lap(FrameProfile::Update);

    runHooks(FramePhase::Animate);
    lap(FrameProfile::Animate);
    runHooks(FramePhase::SolveIk);
    lap(FrameProfile::SolveIk);
    runHooks(FramePhase::Puppets);
    lap(FrameProfile::Puppets);

    runPhase<kLateList>();
    runHooks(FramePhase::Late);
    lap(FrameProfile::Late);

    runHooks(FramePhase::Render);
    lap(FrameProfile::Render);
    routines_.resumeEndOfFrame();
    // Comes after the end-of-frame routines, so destroys they request are still carried out in
    // this frame.
    runPendingDestroys();
    lap(FrameProfile::EndOfFrame);
    if (profile_) {
        ++profile_->frames;
    }
}

// Moving lapStart_ to the same instant that closed this section makes the sections adjoin, with no
// time lost or counted twice between laps.
void World::addLap(FrameProfile::Section section) {
    auto now = std::chrono::steady_clock::now();
    profile_->seconds[section] += std::chrono::duration<double>(now - lapStart_).count();
    lapStart_ = now;
}

void World::runFrames(int count, float unscaledDeltaSeconds) {
    for (int i = 0; i < count; ++i) {
        step(unscaledDeltaSeconds);
    }
}

}  // namespace engine
