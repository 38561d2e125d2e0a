/*
 * Passes one registry through the register function of each kit group, in a fixed sequence. The
 * registry is the only thing the groups share here.
 */
#include "authoring/AuthoringTypes.h"

#include "authoring/activation/ActivationTypes.h"
#include "authoring/animation/AnimationTypes.h"
#include "authoring/devtools/DevToolsTypes.h"
#include "authoring/effects/EffectTypes.h"
#include "authoring/motion/MotionTypes.h"
#include "authoring/movers/MoverTypes.h"
#include "authoring/paths/PathFollowerTypes.h"
#include "authoring/physics/PhysicsTypes.h"
#include "authoring/platforms/PlatformTypes.h"
#include "authoring/props/KitPropTypes.h"
#include "authoring/roads/RoadTypes.h"
#include "authoring/setters/SetterTypes.h"
#include "authoring/timed/TimedTypes.h"
#include "authoring/triggers/TriggerTypes.h"

namespace posegame {

void registerAuthoringTypes(engine::TypeRegistry& types) {
    // The sequence carries the bases-first rule across groups: a group whose types derive from
    // another group's has to come after it. A new group needs its header above and its call here.
    registerTimedTypes(types);
    registerActivationTypes(types);
    registerSetterTypes(types);
    registerMotionTypes(types);
    registerMoverTypes(types);
    registerAnimationTypes(types);
    registerPhysicsTypes(types);
    registerRoadTypes(types);
    registerPathFollowerTypes(types);
    registerEffectTypes(types);
    registerKitPropTypes(types);
    registerTriggerTypes(types);
    registerPlatformTypes(types);
    registerDevToolsTypes(types);
}

}  // namespace posegame
