/*
 * Adds the challenge classes to a type registry under their string names. The crate level and the
 * completion customization are added together with their base class, the advertising component on
 * its own.
 */
#include "meta/challenges/ChallengeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/challenges/AdvertiseChallengeAtCompletion.h"
#include "meta/challenges/ChallengeLevelCompletionUICustomization.h"
#include "meta/challenges/CrateChallengeLevel.h"

namespace posegame {

void registerChallengeTypes(engine::TypeRegistry& types) {
    types.add<CrateChallengeLevel, BlendShapeLevel>("CrateChallengeLevel");
    types.add<AdvertiseChallengeAtCompletion>("AdvertiseChallengeAtCompletion");
    types.add<ChallengeLevelCompletionUICustomization, CompletionUICustomization>(
        "ChallengeLevelCompletionUICustomization");
}

}  // namespace posegame
