/*
 * Adds the generators, orientation transformers, colour config and level plugins to a type
 * registry in one call. Each entry pairs a class with its name and, where it has one, its
 * registered base, and a base is added before the types that name it. A new type needs its include
 * above and a line below its base's.
 */
#include "shell/generators/GeneratorTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/generators/BalancePlatformLevelGeneratorPlugin.h"
#include "shell/generators/CarControlGuideLevelGeneratorPlugin.h"
#include "shell/generators/CarLevelGeneratorPlugin.h"
#include "shell/generators/CollectibleLevelGeneratorPlugin.h"
#include "shell/generators/DominoLevelGeneratorPlugin.h"
#include "shell/generators/FanLevelGeneratorPlugin.h"
#include "shell/generators/FinishRampLevelGeneratorPlugin.h"
#include "shell/generators/GenerateAlongPath.h"
#include "shell/generators/GenerateInGrid.h"
#include "shell/generators/Generator.h"
#include "shell/generators/IdentitiyOrientationTransformer.h"
#include "shell/generators/LevelGenerator.h"
#include "shell/generators/LevelGeneratorColorConfig.h"
#include "shell/generators/LevelGeneratorPlugin.h"
#include "shell/generators/OrientationTransformer.h"
#include "shell/generators/PathOrientationTransformer.h"
#include "shell/generators/PlatformLevelGeneratorPlugin.h"
#include "shell/generators/RedObstacleLevelGeneratorPlugin.h"
#include "shell/generators/RingLevelGeneratorPlugin.h"
#include "shell/generators/ShapeLevelGeneratorPlugin.h"
#include "shell/generators/SinglePrefabLevelGeneratorPlugin.h"
#include "shell/generators/SpringPlatformLevelGeneratorPlugin.h"
#include "shell/generators/StairsLevelGeneratorPlugin.h"
#include "shell/generators/UIGridGenerator.h"

namespace posegame {

void registerGeneratorTypes(engine::TypeRegistry& types) {
    // Generator leaves generate() pure virtual, so it cannot be instantiated itself; it is here as
    // the base that the entries below name.
    types.add<Generator>("Generator");
    types.add<GenerateInGrid, Generator>("GenerateInGrid");
    types.add<GenerateAlongPath, Generator>("GenerateAlongPath");
    types.add<UIGridGenerator, Generator>("UIGridGenerator");
    types.add<OrientationTransformer>("OrientationTransformer");
    // The string matches the class name letter for letter, so a change to one has to be made to
    // the other.
    types.add<IdentitiyOrientationTransformer, OrientationTransformer>(
        "IdentitiyOrientationTransformer");
    types.add<PathOrientationTransformer, OrientationTransformer>("PathOrientationTransformer");
    // Has no base here. LevelGenerator refers to it through its colorConfig field, and a run
    // throws when that reference is empty.
    types.add<LevelGeneratorColorConfig>("LevelGeneratorColorConfig");
    // Root of the plugin entries: the single-prefab and shape families and the collectible plugin
    // name it as their base, so it has to precede them.
    types.add<LevelGeneratorPlugin>("LevelGeneratorPlugin");
    types.add<SinglePrefabLevelGeneratorPlugin, LevelGeneratorPlugin>(
        "SinglePrefabLevelGeneratorPlugin");
    // The car, fan and balance platform plugins add just a getColor override to this base and
    // describe no fields of their own.
    types.add<CarLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>("CarLevelGeneratorPlugin");
    types.add<StairsLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>(
        "StairsLevelGeneratorPlugin");
    types.add<FanLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>("FanLevelGeneratorPlugin");
    types.add<BalancePlatformLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>(
        "BalancePlatformLevelGeneratorPlugin");
    types.add<RingLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>(
        "RingLevelGeneratorPlugin");
    // Its describe() lists rotationEuler alone, as the domino plugin's lists dominoMaterials
    // alone; neither repeats inherited fields.
    types.add<FinishRampLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>(
        "FinishRampLevelGeneratorPlugin");
    types.add<DominoLevelGeneratorPlugin, SinglePrefabLevelGeneratorPlugin>(
        "DominoLevelGeneratorPlugin");
    types.add<ShapeLevelGeneratorPlugin, LevelGeneratorPlugin>("ShapeLevelGeneratorPlugin");
    types.add<PlatformLevelGeneratorPlugin, ShapeLevelGeneratorPlugin>(
        "PlatformLevelGeneratorPlugin");
    types.add<SpringPlatformLevelGeneratorPlugin, ShapeLevelGeneratorPlugin>(
        "SpringPlatformLevelGeneratorPlugin");
    types.add<CarControlGuideLevelGeneratorPlugin, ShapeLevelGeneratorPlugin>(
        "CarControlGuideLevelGeneratorPlugin");
    types.add<RedObstacleLevelGeneratorPlugin, ShapeLevelGeneratorPlugin>(
        "RedObstacleLevelGeneratorPlugin");
    // Derives straight from LevelGeneratorPlugin, since it does its own colour matching and pixel
    // collecting and has its own prefab field.
    types.add<CollectibleLevelGeneratorPlugin, LevelGeneratorPlugin>(
        "CollectibleLevelGeneratorPlugin");
    // Its plugins are held by reference, so of the entries above it names only Generator as a
    // base.
    types.add<LevelGenerator, Generator>("LevelGenerator");
}

}  // namespace posegame
