#include "authoring/AuthoringTypes.h"

#include "authoring/DelayedDisable.h"
#include "authoring/DelayedDisableGameObject.h"
#include "authoring/DelayedEnable.h"
#include "authoring/DelayedEnableGameObject.h"
#include "authoring/DestroyGameObject.h"
#include "authoring/DestroyObj.h"
#include "authoring/DisableComponent.h"
#include "authoring/DisableComponentWhenClose.h"
#include "authoring/DisableGameObject.h"
#include "authoring/DisableObject.h"
#include "authoring/EnableByCollisionTrigger.h"
#include "authoring/EnableCollider.h"
#include "authoring/EnableComponent.h"
#include "authoring/EnableComponentWhenClose.h"
#include "authoring/EnableForDuration.h"
#include "authoring/EnableGameObject.h"
#include "authoring/EnableIfAnotherDisabled.h"
#include "authoring/EnableIfAnotherEnabled.h"
#include "authoring/EnableOnFrameUpdate.h"
#include "authoring/FrameUpdateType.h"
#include "authoring/KeepComponentEnabledWhenColliding.h"
#include "authoring/SequenceToggle.h"
#include "authoring/SetColliderEnabled.h"
#include "authoring/ToggleBooleanAtRate.h"
#include "authoring/ToggleComponentAtRandomRate.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerAuthoringTypes(engine::TypeRegistry& types) {
    // Shared enums, before the components whose fields use them.
    using F = FrameUpdateType;
    types.addEnum<F>("FrameUpdateType", {{F::EachFrame, "EachFrame"},
                                         {F::EachPhysicsStep, "EachPhysicsStep"},
                                         {F::EndOFrame, "EndOFrame"},
                                         {F::LateInFrame, "LateInFrame"}});

    // Activation: switch components, objects and colliders on and off, or destroy objects.
    types.add<EnableComponent>("EnableComponent");
    types.add<DisableComponent>("DisableComponent");
    types.add<EnableGameObject>("EnableGameObject");
    types.add<DisableGameObject>("DisableGameObject");
    types.add<DisableObject>("DisableObject");
    types.add<EnableCollider>("EnableCollider");
    types.add<SetColliderEnabled>("SetColliderEnabled");
    types.add<EnableIfAnotherEnabled>("EnableIfAnotherEnabled");
    types.add<EnableIfAnotherDisabled>("EnableIfAnotherDisabled");
    types.add<EnableByCollisionTrigger>("EnableByCollisionTrigger");
    types.add<DestroyGameObject>("DestroyGameObject");
    types.add<DestroyObj>("DestroyObj");
    types.add<EnableComponentWhenClose>("EnableComponentWhenClose");
    types.add<DisableComponentWhenClose>("DisableComponentWhenClose");

    // Timed: switch after a delay, for a duration, after frames, periodically, in a scripted
    // sequence or while contacts last.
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
