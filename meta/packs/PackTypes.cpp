/*
 * Adds the pack definition, the pack managers and the offer screen to a type registry, each under
 * a string equal to its class name. The second template argument names the base.
 */
#include "meta/packs/PackTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/packs/SpecialLevelDefinition.h"
#include "meta/packs/SpecialLevelPackManager.h"

namespace posegame {

void registerPackTypes(engine::TypeRegistry& types) {
    types.add<SpecialLevelDefinition, LevelDefinition>("SpecialLevelDefinition");
    // Comes before the four managers that name it as their base.
    types.add<SpecialLevelPackManager>("SpecialLevelPackManager");
    types.add<LoveStoryLevelPackManager, SpecialLevelPackManager>("LoveStoryLevelPackManager");
    types.add<LovePosesLevelPackManager, SpecialLevelPackManager>("LovePosesLevelPackManager");
    types.add<PoleDancingLevelPackManager, SpecialLevelPackManager>("PoleDancingLevelPackManager");
    types.add<CoupleDancingLevelPackManager, SpecialLevelPackManager>(
        "CoupleDancingLevelPackManager");
    // No base is named here because this manager derives straight from engine::Behaviour, not from
    // SpecialLevelPackManager.
    types.add<ChallengesLevelPackManager>("ChallengesLevelPackManager");
    types.add<SpecialLevelAdUI, UIManager>("SpecialLevelAdUI");
}

}  // namespace posegame
