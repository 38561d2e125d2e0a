/*
 * Passes one registry through the registration function of each meta subfolder, in a fixed order;
 * a new subfolder needs its own call here for its types to be registered.
 */
#include "meta/MetaTypes.h"

#include "meta/challenges/ChallengeTypes.h"
#include "meta/items/ItemTypes.h"
#include "meta/packs/PackTypes.h"
#include "meta/rewards/RewardTypes.h"
#include "meta/screens/LevelScreenTypes.h"
#include "meta/store/StoreTypes.h"
#include "meta/story/StoryTypes.h"

namespace posegame {

void registerMetaTypes(engine::TypeRegistry& types) {
    registerItemTypes(types);
    registerStoreTypes(types);
    registerPackTypes(types);
    registerStoryTypes(types);
    registerRewardTypes(types);
    registerLevelScreenTypes(types);
    registerChallengeTypes(types);
}

}  // namespace posegame
