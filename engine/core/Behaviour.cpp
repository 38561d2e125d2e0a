/*
 * Passes routine and delayed-call requests on to the object's World and remembers the handles of
 * started routines, so that they can be stopped together. Without a World, stopping and cancelling
 * do nothing and the queries answer false, but scheduling a delayed call throws through world().
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

RoutineHandle Behaviour::startRoutine(Routine routine) {
    World* world = sceneObject().world();
    if (!world || !sceneObject().activeInHierarchy()) {
        Log::warning("Routine couldn't be started because the object '" + name() +
                     "' is not active");
        return {};
    }
    RoutineScheduler& scheduler = world->routines();
    // Forget routines that have ended so the list stays as long as what runs.
    std::erase_if(routines_, [&](RoutineHandle h) { return !scheduler.isRunning(h); });
    RoutineHandle handle = scheduler.start(std::move(routine));
    // A routine that ended before its first wait has a null handle, so there is nothing to
    // remember.
    if (!handle.isNull()) {
        routines_.push_back(handle);
    }
    return handle;
}

// The handle stays in routines_ until the next startRoutine prunes it or stopAllRoutines takes the
// list.
void Behaviour::stopRoutine(RoutineHandle handle) {
    if (World* world = sceneObject().world()) {
        world->routines().stop(handle);
    }
}

void Behaviour::stopAllRoutines() {
    World* world = sceneObject().world();
    if (!world) {
        return;
    }
    // Stopping may run destructors that start or stop other routines: work on a copy.
    std::vector<RoutineHandle> running;
    // Leaves routines_ empty, so a routine started during the loop is recorded there and is not
    // stopped by this call.
    running.swap(routines_);
    for (RoutineHandle handle : running) {
        world->routines().stop(handle);
    }
}

bool Behaviour::isRoutineRunning(RoutineHandle handle) const {
    World* world = sceneObject().world();
    return world && world->routines().isRunning(handle);
}

void Behaviour::scheduleCall(std::function<void()> call, float seconds) {
    world().scheduleCall(id(), std::move(call), seconds);
}

void Behaviour::cancelInvoke() {
    if (World* world = sceneObject().world()) {
        world->cancelCalls(id());
    }
}

bool Behaviour::isInvoking() const {
    World* world = sceneObject().world();
    return world && world->hasCalls(id());
}

}  // namespace engine
