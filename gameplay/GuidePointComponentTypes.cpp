/*
 * Adds the helper components for guide points to the type registry, each under a string equal to
 * its class name. The strings are plain literals, so renaming a class does not change the name it
 * is registered under, while editing a string does. A new component needs both its include and its
 * own add call.
 */
#include "gameplay/GuidePointComponentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/AutocompleteGuidePoint.h"
#include "gameplay/ChangeGuidePointRotation.h"
#include "gameplay/IKGuidePointTouchPlaneConfigurator.h"
#include "gameplay/LimbStretchHack.h"
#include "gameplay/MoveEffectorTo.h"
#include "gameplay/MoveGuideControlPointConstantly.h"
#include "gameplay/MoveGuideControlPointOnTouch.h"
#include "gameplay/PickUpObjectWhenClose.h"
#include "gameplay/ResetIKGuidePoints.h"
#include "gameplay/SetTouchPlaneMovementScale.h"
#include "gameplay/SetTouchScaleForAllGuidePoints.h"
#include "gameplay/TriggerEventOnGuidePointTouch.h"
#include "gameplay/VibrateGuidePointImpact.h"
#include "shell/Generator.h"

namespace posegame {

void registerGuidePointComponentTypes(engine::TypeRegistry& types) {
    types.add<AutocompleteGuidePoint>("AutocompleteGuidePoint");
    types.add<ResetIKGuidePoints>("ResetIKGuidePoints");
    types.add<SetTouchScaleForAllGuidePoints>("SetTouchScaleForAllGuidePoints");
    types.add<SetTouchPlaneMovementScale>("SetTouchPlaneMovementScale");
    types.add<MoveGuideControlPointOnTouch>("MoveGuideControlPointOnTouch");
    types.add<MoveGuideControlPointConstantly>("MoveGuideControlPointConstantly");
    types.add<TriggerEventOnGuidePointTouch>("TriggerEventOnGuidePointTouch");
    types.add<VibrateGuidePointImpact>("VibrateGuidePointImpact");
    types.add<ChangeGuidePointRotation>("ChangeGuidePointRotation");
    // The second template argument names the base type. Neither this function nor
    // registerGuidePointTypes adds Generator itself, so its registration has to come from
    // elsewhere.
    types.add<IKGuidePointTouchPlaneConfigurator, Generator>("IKGuidePointTouchPlaneConfigurator");
    types.add<PickUpObjectWhenClose>("PickUpObjectWhenClose");
    types.add<MoveEffectorTo>("MoveEffectorTo");
    types.add<LimbStretchHack>("LimbStretchHack");
}

}  // namespace posegame
