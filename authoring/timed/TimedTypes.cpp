/*
 * Makes the timed components and the enum they use known to a type registry under fixed names.
 * Everything happens in one function, in the order written, and the registry passed in is the only
 * state it changes.
 */
#include "authoring/timed/TimedTypes.h"

#include "authoring/timed/DelayedDisable.h"
#include "authoring/timed/DelayedDisableGameObject.h"
#include "authoring/timed/DelayedEnable.h"
#include "authoring/timed/DelayedEnableGameObject.h"
#include "authoring/timed/EnableForDuration.h"
#include "authoring/timed/EnableOnFrameUpdate.h"
#include "authoring/timed/FrameUpdateType.h"
#include "authoring/timed/KeepComponentEnabledWhenColliding.h"
#include "authoring/timed/SequenceToggle.h"
#include "authoring/timed/ToggleBooleanAtRate.h"
#include "authoring/timed/ToggleComponentAtRandomRate.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerTimedTypes(engine::TypeRegistry& types) {
    using F = FrameUpdateType;
    // The pairs are written by hand: a value added to FrameUpdateType has no name here until it
    // gets a pair of its own.
    types.addEnum<F>("FrameUpdateType", {{F::EachFrame, "EachFrame"},
                                         {F::EachPhysicsStep, "EachPhysicsStep"},
                                         {F::EndOFrame, "EndOFrame"},
                                         {F::LateInFrame, "LateInFrame"}});
    // Each name is a string separate from the class, so renaming a class leaves its registered
    // name as it was, and data that uses the name depends on that string. A new component needs
    // its own line, below that of any base it has.
    types.add<DelayedEnable>("DelayedEnable");
    types.add<DelayedDisable>("DelayedDisable");
    types.add<DelayedEnableGameObject>("DelayedEnableGameObject");
    types.add<DelayedDisableGameObject>("DelayedDisableGameObject");
    types.add<EnableForDuration>("EnableForDuration");
    types.add<EnableOnFrameUpdate>("EnableOnFrameUpdate");
    types.add<ToggleBooleanAtRate>("ToggleBooleanAtRate");
    types.add<ToggleComponentAtRandomRate>("ToggleComponentAtRandomRate");
    types.add<SequenceToggle>("SequenceToggle");
    types.add<KeepComponentEnabledWhenColliding>("KeepComponentEnabledWhenColliding");
}

}  // namespace posegame
