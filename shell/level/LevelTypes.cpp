/*
 * Adds the level-related component types to one registry, pairing each class with a string name.
 * The names are separate literals, so renaming a class leaves its registered name unchanged until
 * the literal is edited too. Where a base is given as second template argument, it has to be
 * registered before the derived type.
 */
#include "shell/level/LevelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/level/ABConditionalLevelThumbnail.h"
#include "shell/level/DevelopmentNote.h"
#include "shell/level/DisableGameObjectsIfLevelShouldBeEasy.h"
#include "shell/level/FadeUI.h"
#include "shell/level/FinishLevel.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinition.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/level/LevelThumbnail.h"
#include "shell/level/Loader.h"
#include "shell/level/SetLevelParent.h"
#include "shell/level/SetSceneParent.h"
#include "shell/level/SetTimeScale.h"
#include "shell/level/TimeScaleRescueCanvas.h"
#include "shell/level/TriggerEventIfGameJustStarted.h"
#include "shell/level/TriggerEventOnLevelFailCount.h"
#include "shell/level/UnlockableItemModel.h"

namespace posegame {

void registerLevelTypes(engine::TypeRegistry& types) {
    // Generator is named as the base but is not added in this function, so keeping bases first
    // means it has to be in the registry before this call.
    types.add<LevelDefinitionList, Generator>("LevelDefinitionList");
    types.add<Level>("Level");
    types.add<LevelDefinition>("LevelDefinition");
    types.add<SetLevelParent>("SetLevelParent");
    types.add<SetSceneParent>("SetSceneParent");
    types.add<FinishLevel>("FinishLevel");
    types.add<SetTimeScale>("SetTimeScale");
    types.add<TimeScaleRescueCanvas>("TimeScaleRescueCanvas");
    types.add<TriggerEventIfGameJustStarted>("TriggerEventIfGameJustStarted");
    types.add<LevelThumbnail>("LevelThumbnail");
    // Must stay below the LevelThumbnail line, since that type is its base.
    types.add<ABConditionalLevelThumbnail, LevelThumbnail>("ABConditionalLevelThumbnail");
    types.add<FadeUI>("FadeUI");
    types.add<DevelopmentNote>("DevelopmentNote");
    types.add<Loader>("Loader");
    types.add<DisableGameObjectsIfLevelShouldBeEasy>("DisableGameObjectsIfLevelShouldBeEasy");
    types.add<TriggerEventOnLevelFailCount>("TriggerEventOnLevelFailCount");
    types.add<UnlockableItemModel>("UnlockableItemModel");
}

}  // namespace posegame
