/*
 * Resolves pairs of component and method name into listeners on the IK step above. The pairs come
 * from reflected fields or from registerCallback, and are read only when the delayed routine
 * resumes, so pairs added in the frame of enabling still count.
 */
#include "gameplay/cutscenes/AssignCallbackToParentIKCutSceneAdvanceListener.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace posegame {

using Listener = AssignCallbackToParentIKCutSceneAdvanceListener;

void Listener::onEnable() {
    startRoutine(assignAfterOneFrame());
}

void Listener::registerCallback(engine::Component& component, std::string methodName) {
    // Both lists must grow together, because an entry is matched to its method by index alone.
    targets.emplace_back(&component);
    methods.push_back(std::move(methodName));
}

engine::Routine Listener::assignAfterOneFrame() {
    co_await engine::nextFrame();
    assignCallbacks();
}

void Listener::assignCallbacks() {
    IKCutScene* step = TransformUtils::findParent<IKCutScene>(&transform(), true);
    if (!step) {
        engine::Log::error(
            fmt::format("{} '{}' lies under no IKCutScene: nothing is wired", typeName(), name()));
        return;
    }
    const auto& types = world().service<engine::TypeRegistry>();
    // Lists of unequal length are cut to the shorter: 3 targets with 2 methods give 2 listeners,
    // and the third target is ignored without a log.
    size_t count = std::min(targets.size(), methods.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Component* target = targets[i].get();
        const engine::TypeInfo* type = target ? types.typeOf(*target) : nullptr;
        const engine::MethodInfo* method = type ? type->findMethod(methods[i]) : nullptr;
        // The advance event has no value to pass on, so a method that takes a parameter is refused
        // like an unknown one.
        if (!method || method->parameter()) {
            engine::Log::error(fmt::format(
                "{} '{}': entry {} names no method '{}' without arguments on {}; skipped",
                typeName(), name(), i, methods[i],
                target ? target->typeName() : "a missing target"));
            continue;
        }
        // The listener keeps a Ref and tests it at each call, since the component may be gone by
        // the time the step advances.
        engine::Ref<engine::Component> callee(target);
        step->advanceListeners.addListener([callee, method] {
            if (engine::Component* alive = callee.get()) {
                method->invoke(*alive, engine::MethodArg());
            }
        });
    }
}

void Listener::describe(engine::TypeBuilder<Listener>& type) {
    type.field("targets", &Listener::targets).field("methods", &Listener::methods);
}

}  // namespace posegame
