#pragma once
// Wires methods of components, by name, to the advance listeners of the IK step it lies under:
// one frame after it is enabled, each `methods[i]` of `targets[i]` is added as a listener.
// Names are looked up in the World's type registry; a target without such a method (or whose
// method needs an argument) is logged and skipped. Placed under an IK step. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace posegame {

class AssignCallbackToParentIKCutSceneAdvanceListener : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> targets;
    /// Parallel to targets: the registered method to call on each.
    std::vector<std::string> methods;

    void onEnable() override;
    /// Appends one target and the name of its method to call.
    void registerCallback(engine::Component& component, std::string methodName);

    static void describe(
        engine::TypeBuilder<AssignCallbackToParentIKCutSceneAdvanceListener>& type);

private:
    engine::Routine assignAfterOneFrame();
    void assignCallbacks();
};

}  // namespace posegame
