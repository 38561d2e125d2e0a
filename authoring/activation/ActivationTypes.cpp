/*
 * Adds the activation components to the registry, pairing each class with the text name it is
 * registered under. Fields and methods are not listed here; each class supplies them in its own
 * static describe.
 */
#include "authoring/activation/ActivationTypes.h"

#include "authoring/activation/DestroyGameObject.h"
#include "authoring/activation/DestroyObj.h"
#include "authoring/activation/DisableComponent.h"
#include "authoring/activation/DisableComponentWhenClose.h"
#include "authoring/activation/DisableGameObject.h"
#include "authoring/activation/DisableObject.h"
#include "authoring/activation/EnableByCollisionTrigger.h"
#include "authoring/activation/EnableCollider.h"
#include "authoring/activation/EnableComponent.h"
#include "authoring/activation/EnableComponentWhenClose.h"
#include "authoring/activation/EnableGameObject.h"
#include "authoring/activation/EnableIfAnotherDisabled.h"
#include "authoring/activation/EnableIfAnotherEnabled.h"
#include "authoring/activation/SetColliderEnabled.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerActivationTypes(engine::TypeRegistry& types) {
    // The names match the class names, so renaming a class does not change its registered name
    // unless the string is edited too.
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
    // DistanceComponentSwitch gets no entry of its own here; DisableComponentWhenClose adds the
    // inherited fields by calling describeFields in its describe.
    types.add<EnableComponentWhenClose>("EnableComponentWhenClose");
    types.add<DisableComponentWhenClose>("DisableComponentWhenClose");
}

}  // namespace posegame
