/*
 * Adds the reward screens, the review request, the reward definition and the reward manager to the
 * registry passed in, each under its class name as a string and, for the screens and the
 * definition, together with the base class.
 */
#include "meta/rewards/RewardTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/rewards/FortuneWheelUI.h"
#include "meta/rewards/RequestReview.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/UIReward.h"
#include "meta/rewards/VIPRewardUI.h"

namespace posegame {

void registerRewardTypes(engine::TypeRegistry& types) {
    types.add<VIPRewardUI, UIManager>("VIPRewardUI");
    types.add<UIReward, UIManager>("UIReward");
    types.add<FortuneWheelUI, UIManager>("FortuneWheelUI");
    types.add<RequestReview>("RequestReview");
    types.add<RewardDefinition, LevelDefinition>("RewardDefinition");
    types.add<RewardManager>("RewardManager");
}

}  // namespace posegame
