#include "shell/ShellTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/DisableGameObjectsIfLevelShouldBeEasy.h"
#include "shell/FeatureFlags.h"
#include "shell/GameManager.h"
#include "shell/GenerateAlongPath.h"
#include "shell/GenerateInGrid.h"
#include "shell/Generator.h"
#include "shell/IdentitiyOrientationTransformer.h"
#include "shell/Level.h"
#include "shell/LevelDefinition.h"
#include "shell/LevelDefinitionList.h"
#include "shell/LevelGenerator.h"
#include "shell/LevelGeneratorPlugin.h"
#include "shell/OrientationTransformer.h"
#include "shell/PathOrientationTransformer.h"
#include "shell/PersistedFlagTrigger.h"
#include "shell/PoseLevelGenerator.h"
#include "shell/ShellFeedbackTypes.h"
#include "shell/ShellInputTypes.h"
#include "shell/ShellScreenTypes.h"
#include "shell/TransientFlagTrigger.h"
#include "shell/TriggerEventOnLevelFailCount.h"
#include "shell/UIGridGenerator.h"

namespace posegame {

void registerShellTypes(engine::TypeRegistry& types) {
    types.add<Generator>("Generator");
    types.add<LevelDefinitionList, Generator>("LevelDefinitionList");
    types.add<GenerateInGrid, Generator>("GenerateInGrid");
    types.add<GenerateAlongPath, Generator>("GenerateAlongPath");
    types.add<UIGridGenerator, Generator>("UIGridGenerator");
    types.add<PoseLevelGenerator, Generator>("PoseLevelGenerator");
    types.add<OrientationTransformer>("OrientationTransformer");
    types.add<IdentitiyOrientationTransformer, OrientationTransformer>(
        "IdentitiyOrientationTransformer");
    types.add<PathOrientationTransformer, OrientationTransformer>("PathOrientationTransformer");
    types.add<LevelGeneratorPlugin>("LevelGeneratorPlugin");
    types.add<LevelGenerator, Generator>("LevelGenerator");
    types.add<Level>("Level");
    types.add<LevelDefinition>("LevelDefinition");
    registerShellInputTypes(types);
    registerShellScreenTypes(types);
    registerShellFeedbackTypes(types);
    types.add<GameManager>("GameManager");
    types.add<FeatureFlags>("FeatureFlags");
    types.add<PersistedFlagTrigger>("PersistedFlagTrigger");
    types.add<TransientFlagTrigger>("TransientFlagTrigger");
    types.add<DisableGameObjectsIfLevelShouldBeEasy>("DisableGameObjectsIfLevelShouldBeEasy");
    types.add<TriggerEventOnLevelFailCount>("TriggerEventOnLevelFailCount");
}

}  // namespace posegame
