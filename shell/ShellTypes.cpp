#include "shell/ShellTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/DisableGameObjectsIfLevelShouldBeEasy.h"
#include "shell/FeatureFlags.h"
#include "shell/GameManager.h"
#include "shell/Generator.h"
#include "shell/Level.h"
#include "shell/LevelDefinition.h"
#include "shell/LevelDefinitionList.h"
#include "shell/PersistedFlagTrigger.h"
#include "shell/ShellFeedbackTypes.h"
#include "shell/ShellInputTypes.h"
#include "shell/ShellScreenTypes.h"
#include "shell/TransientFlagTrigger.h"
#include "shell/TriggerEventOnLevelFailCount.h"

namespace posegame {

void registerShellTypes(engine::TypeRegistry& types) {
    types.add<Generator>("Generator");
    types.add<LevelDefinitionList, Generator>("LevelDefinitionList");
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
