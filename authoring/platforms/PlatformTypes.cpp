/*
 * Adds the platform classes to the type registry under string names, the level tools with
 * Generator as their second type argument.
 */
#include "authoring/platforms/PlatformTypes.h"

#include "authoring/platforms/CollectibleRandomGenerator.h"
#include "authoring/platforms/Platform.h"
#include "authoring/platforms/PlatformRandomGenerator.h"
#include "authoring/platforms/PlatformSteps.h"
#include "shell/generators/Generator.h"

namespace posegame {

void registerPlatformTypes(engine::TypeRegistry& types) {
    types.add<PlatformRandomGenerator, Generator>("PlatformRandomGenerator");
    types.add<CollectibleRandomGenerator, Generator>("CollectibleRandomGenerator");
    // Added without Generator, because Platform derives from engine::Behaviour.
    types.add<Platform>("Platform");
    types.add<PlatformSteps, Generator>("PlatformSteps");
}

}  // namespace posegame
