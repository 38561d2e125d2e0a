/*
 * Adds the FeatureFlags component and the two flag triggers to the registry, each under a string
 * equal to its class name.
 */
#include "shell/flags/FlagTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/PersistedFlagTrigger.h"
#include "shell/flags/TransientFlagTrigger.h"

namespace posegame {

void registerFlagTypes(engine::TypeRegistry& types) {
    types.add<FeatureFlags>("FeatureFlags");
    types.add<PersistedFlagTrigger>("PersistedFlagTrigger");
    types.add<TransientFlagTrigger>("TransientFlagTrigger");
}

}  // namespace posegame
