/*
 * Enables a component after a number of waits whose kind updateType selects. The routine counts
 * the waits and enables the component itself, except for LateInFrame, where it raises a flag and
 * lateUpdate does the enabling.
 */
#include "authoring/timed/EnableOnFrameUpdate.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/routine/Waits.h"

namespace posegame {

void EnableOnFrameUpdate::onEnable() {
    startRoutine(waitThenEnable());
}

void EnableOnFrameUpdate::lateUpdate() {
    if (updateOnLateUpdate) {
        // Cleared so that one request enables the component once, not in every later frame.
        updateOnLateUpdate = false;
        ComponentSwitch::setEnabled(component, true);
    }
}

engine::Routine EnableOnFrameUpdate::waitThenEnable() {
    // A count of 0 or less skips the loop and enables the component without waiting, whatever
    // updateType is.
    for (int waited = 0; waited < frameCountToWait; ++waited) {
        switch (updateType) {
            case FrameUpdateType::EachFrame:
                co_await engine::nextFrame();
                break;
            case FrameUpdateType::EachPhysicsStep:
                co_await engine::fixedStep();
                break;
            case FrameUpdateType::EndOFrame:
                co_await engine::endOfFrame();
                break;
            case FrameUpdateType::LateInFrame:
                // Ends the routine in the first pass, so for this type a count of 5 acts like 1.
                updateOnLateUpdate = true;
                co_return;
        }
    }
    ComponentSwitch::setEnabled(component, true);
}

void EnableOnFrameUpdate::describe(engine::TypeBuilder<EnableOnFrameUpdate>& type) {
    using T = EnableOnFrameUpdate;
    type.field("component", &T::component)
        .field("updateType", &T::updateType)
        .field("frameCountToWait", &T::frameCountToWait)
        .field("notes", &T::notes)
        .field("updateOnLateUpdate", &T::updateOnLateUpdate);
}

}  // namespace posegame
