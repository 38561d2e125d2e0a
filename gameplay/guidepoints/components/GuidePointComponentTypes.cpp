/*
 * Makes the guide-point components known to a type registry under fixed string names. It is one
 * flat list of add calls that keeps no state of its own, so a new component of this group needs
 * its include above and an entry below.
 */
#include "gameplay/guidepoints/components/GuidePointComponentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/guidepoints/components/AutocompleteGuidePoint.h"
#include "gameplay/guidepoints/components/ChangeGuidePointRotation.h"
#include "gameplay/guidepoints/components/IKGuidePointTouchPlaneConfigurator.h"
#include "gameplay/guidepoints/components/LimbStretchHack.h"
#include "gameplay/guidepoints/components/MoveEffectorTo.h"
#include "gameplay/guidepoints/components/MoveGuideControlPointConstantly.h"
#include "gameplay/guidepoints/components/MoveGuideControlPointOnTouch.h"
#include "gameplay/guidepoints/components/PickUpObjectWhenClose.h"
#include "gameplay/guidepoints/components/ResetIKGuidePoints.h"
#include "gameplay/guidepoints/components/SetTouchPlaneMovementScale.h"
#include "gameplay/guidepoints/components/SetTouchScaleForAllGuidePoints.h"
#include "gameplay/guidepoints/components/TriggerEventOnGuidePointTouch.h"
#include "gameplay/guidepoints/components/VibrateGuidePointImpact.h"

namespace posegame {

// The registry belongs to the caller and is filled in place. Each string is separate from the C++
// class name beside it, so renaming a class leaves its registered name unchanged until the string
// is edited too.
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
    // The second template argument names the base, Generator, from which this tool step derives.
    // Generator itself is not added in this function.
    types.add<IKGuidePointTouchPlaneConfigurator, Generator>("IKGuidePointTouchPlaneConfigurator");
    types.add<PickUpObjectWhenClose>("PickUpObjectWhenClose");
    types.add<MoveEffectorTo>("MoveEffectorTo");
    types.add<LimbStretchHack>("LimbStretchHack");
}

}  // namespace posegame
