/*
 * Adds the pose level generator under its base Generator, which this function does not register
 * itself.
 */
#include "gameplay/generators/PoseGeneratorTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/generators/PoseLevelGenerator.h"

namespace posegame {

void registerPoseGeneratorTypes(engine::TypeRegistry& types) {
    types.add<PoseLevelGenerator, Generator>("PoseLevelGenerator");
}

}  // namespace posegame
