/*
 * Adds the animation component types to a type registry, each under a string equal to its class
 * name.
 */
#include "authoring/animation/AnimationTypes.h"

#include "authoring/animation/AnimationSpeedController.h"
#include "authoring/animation/CrossFadeAnimation.h"
#include "authoring/animation/ManualAnimationUpdater.h"
#include "authoring/animation/ManualRootMotion.h"
#include "authoring/animation/ManuallyAdvanceAnimation.h"
#include "authoring/animation/NormalizedManualAnimationUpdater.h"
#include "authoring/animation/PlayAnimationFromRandomTime.h"
#include "authoring/animation/PlayCharacterAnimation.h"
#include "authoring/animation/PlayLegacyAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

// The names are literals, so renaming a C++ class leaves its registered name unchanged until the
// string is edited too.
void registerAnimationTypes(engine::TypeRegistry& types) {
    types.add<ManualAnimationUpdater>("ManualAnimationUpdater");
    types.add<NormalizedManualAnimationUpdater>("NormalizedManualAnimationUpdater");
    types.add<ManuallyAdvanceAnimation>("ManuallyAdvanceAnimation");
    types.add<ManualRootMotion>("ManualRootMotion");
    types.add<AnimationSpeedController>("AnimationSpeedController");
    types.add<PlayAnimationFromRandomTime>("PlayAnimationFromRandomTime");
    types.add<PlayLegacyAnimation>("PlayLegacyAnimation");
    types.add<PlayCharacterAnimation>("PlayCharacterAnimation");
    // CrossFadeAnimation derives from Generator, which is passed here as a second type argument;
    // the other calls pass none. Generator itself is not added by this function.
    types.add<CrossFadeAnimation, Generator>("CrossFadeAnimation");
}

}  // namespace posegame
