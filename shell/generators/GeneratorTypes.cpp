#include "shell/generators/GeneratorTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/generators/GenerateAlongPath.h"
#include "shell/generators/GenerateInGrid.h"
#include "shell/generators/Generator.h"
#include "shell/generators/IdentitiyOrientationTransformer.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/generators/LevelGeneratorPlugin.h"
#include "shell/generators/OrientationTransformer.h"
#include "shell/generators/PathOrientationTransformer.h"
#include "shell/generators/UIGridGenerator.h"

namespace posegame {

void registerGeneratorTypes(engine::TypeRegistry& types) {
    types.add<Generator>("Generator");
    types.add<GenerateInGrid, Generator>("GenerateInGrid");
    types.add<GenerateAlongPath, Generator>("GenerateAlongPath");
    types.add<UIGridGenerator, Generator>("UIGridGenerator");
    types.add<OrientationTransformer>("OrientationTransformer");
    types.add<IdentitiyOrientationTransformer, OrientationTransformer>(
        "IdentitiyOrientationTransformer");
    types.add<PathOrientationTransformer, OrientationTransformer>("PathOrientationTransformer");
    types.add<LevelGeneratorPlugin>("LevelGeneratorPlugin");
    types.add<LevelGenerator, Generator>("LevelGenerator");
}

}  // namespace posegame
