/*
 * Adds the trigger components to the caller's type registry, pairing each C++ type with a string
 * name. The function keeps no state of its own and works only on the registry passed in. A new
 * trigger needs both its include and an add call here to join the set.
 */
#include "authoring/triggers/TriggerTypes.h"

#include "authoring/triggers/IsRendererVisible.h"
#include "authoring/triggers/PlayIfNotDisplayed.h"
#include "authoring/triggers/ProgressSpeedTrigger.h"
#include "authoring/triggers/TriggerEvent.h"
#include "authoring/triggers/TriggerEventOnCollision.h"
#include "authoring/triggers/TriggerEventOnCount.h"
#include "authoring/triggers/TriggerEventOnDestroy.h"
#include "authoring/triggers/TriggerEventOnDisable.h"
#include "authoring/triggers/TriggerEventOnDistanceExceeded.h"
#include "authoring/triggers/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"
#include "authoring/triggers/TriggerEventOnTouch.h"
#include "authoring/triggers/TriggerEventOnTouchHorizontalAxisMoved.h"
#include "authoring/triggers/TriggerEventVector3.h"
#include "authoring/triggers/TriggerEventWhenAllComponentsDisabled.h"
#include "authoring/triggers/TriggerEventWhenAllObjectsInactive.h"
#include "authoring/triggers/TriggerEventWhenComponentsEnabled.h"
#include "authoring/triggers/TriggerEventWhenObjectsActive.h"
#include "engine/reflect/TypeRegistry.h"
#include "gameplay/progress/ProgressTrigger.h"

namespace posegame {

// The names are separate literals, so renaming a class leaves its registered name as it was until
// the string is edited too.
void registerTriggerTypes(engine::TypeRegistry& types) {
    types.add<TriggerEvent>("TriggerEvent");
    types.add<TriggerEventOnCollision>("TriggerEventOnCollision");
    types.add<TriggerEventOnCount>("TriggerEventOnCount");
    types.add<TriggerEventOnDestroy>("TriggerEventOnDestroy");
    types.add<TriggerEventOnDisable>("TriggerEventOnDisable");
    types.add<TriggerEventOnDistanceExceeded>("TriggerEventOnDistanceExceeded");
    types.add<TriggerEventOnRaycastCollisionBetweenTwoPoints>(
        "TriggerEventOnRaycastCollisionBetweenTwoPoints");
    types.add<TriggerEventOnTouch>("TriggerEventOnTouch");
    types.add<TriggerEventOnTouchHorizontalAxisMoved>("TriggerEventOnTouchHorizontalAxisMoved");
    types.add<TriggerEventVector3>("TriggerEventVector3");
    // This type and the next three derive from watch templates that aren't registered here; each
    // one's describe hands its own builder to describeWatch instead of naming a base.
    types.add<TriggerEventWhenAllComponentsDisabled>("TriggerEventWhenAllComponentsDisabled");
    types.add<TriggerEventWhenAllObjectsInactive>("TriggerEventWhenAllObjectsInactive");
    types.add<TriggerEventWhenComponentsEnabled>("TriggerEventWhenComponentsEnabled");
    types.add<TriggerEventWhenObjectsActive>("TriggerEventWhenObjectsActive");
    // The second type argument names ProgressTrigger as the base. This function doesn't add that
    // type itself, so bases-first order also depends on what the caller registers earlier.
    types.add<ProgressSpeedTrigger, ProgressTrigger>("ProgressSpeedTrigger");
    types.add<IsRendererVisible>("IsRendererVisible");
    types.add<PlayIfNotDisplayed>("PlayIfNotDisplayed");
}

}  // namespace posegame
