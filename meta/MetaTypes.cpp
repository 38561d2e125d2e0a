#include "meta/MetaTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/BlendShapeGameplayUI.h"
#include "meta/ChallengesLevelPackManager.h"
#include "meta/LovePosesLevelPackManager.h"
#include "meta/LoveStoryLevelPackManager.h"
#include "meta/PoleDancingLevelPackManager.h"
#include "meta/RequestReview.h"
#include "meta/RewardDefinition.h"
#include "meta/RewardManager.h"
#include "meta/SpecialLevelAdUI.h"
#include "meta/SpecialLevelPackManager.h"
#include "meta/UIStore.h"
#include "meta/UnlockableItemModel.h"
#include "meta/VIPRewardUI.h"
#include "shell/LevelDefinition.h"
#include "shell/UIManager.h"

namespace posegame {

void registerMetaTypes(engine::TypeRegistry& types) {
    types.add<UnlockableItemModel>("UnlockableItemModel");
    types.add<SpecialLevelPackManager>("SpecialLevelPackManager");
    types.add<LoveStoryLevelPackManager, SpecialLevelPackManager>("LoveStoryLevelPackManager");
    types.add<LovePosesLevelPackManager, SpecialLevelPackManager>("LovePosesLevelPackManager");
    types.add<PoleDancingLevelPackManager, SpecialLevelPackManager>("PoleDancingLevelPackManager");
    types.add<ChallengesLevelPackManager>("ChallengesLevelPackManager");
    types.add<VIPRewardUI, UIManager>("VIPRewardUI");
    types.add<SpecialLevelAdUI, UIManager>("SpecialLevelAdUI");
    types.add<UIStore, UIManager>("UIStore");
    types.add<RequestReview>("RequestReview");
    types.add<RewardDefinition, LevelDefinition>("RewardDefinition");
    types.add<RewardManager>("RewardManager");
    types.add<BlendShapeGameplayUI>("BlendShapeGameplayUI");
}

}  // namespace posegame
