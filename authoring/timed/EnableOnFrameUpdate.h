#pragma once
// Kit component: each enabling starts a routine that enables `component` after
// `frameCountToWait` waits of the kind `updateType` names (at once for 0); LateInFrame
// enables it in the late phase of the same frame instead. Main thread.

#include "authoring/timed/FrameUpdateType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>

namespace posegame {

class EnableOnFrameUpdate : public engine::Behaviour {
public:
    engine::Ref<engine::Component> component;
    /// Content: "updateType" ("type" names the component there).
    FrameUpdateType updateType = FrameUpdateType::EachFrame;
    int frameCountToWait = 1;
    /// A note for level designers; never read.
    std::string notes;
    /// Set by a LateInFrame wait; the next late phase clears it and enables `component` (for a
    /// component enabled before its first start: the late phase after that start).
    bool updateOnLateUpdate = false;

    void onEnable() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<EnableOnFrameUpdate>& type);

private:
    engine::Routine waitThenEnable();
};

}  // namespace posegame
