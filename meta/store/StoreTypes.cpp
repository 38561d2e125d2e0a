/*
 * Enters the store's enums and component classes in the reflection registry, each under a string
 * name and some with their base class.
 */
#include "meta/store/StoreTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/store/ChallengesPanel.h"
#include "meta/store/CoupleDancingStorePanel.h"
#include "meta/store/ExpandableTabButton.h"
#include "meta/store/LovePosesStorePanel.h"
#include "meta/store/PoleDancingStorePanel.h"
#include "meta/store/SpecialLevelPackStorePanel.h"
#include "meta/store/StoreButton.h"
#include "meta/store/UIStore.h"
#include "meta/store/UIStoreButton.h"
#include "meta/store/UIStorePanel.h"
#include "meta/store/VIPStorePanel.h"

namespace posegame {

void registerStoreTypes(engine::TypeRegistry& types) {
    using Tab = UIStore::LevelPackSelection;
    // Each value is paired with its name by hand, so a tab added to LevelPackSelection has no name
    // in the registry until it is listed here.
    types.addEnum<Tab>("LevelPackSelection", {{Tab::VIP, "VIP"},
                                              {Tab::PoleDancing, "PoleDancing"},
                                              {Tab::LovePoses, "LovePoses"},
                                              {Tab::Challenges, "Challenges"},
                                              {Tab::CoupleDancing, "CoupleDancing"}});
    types.add<UIStore, UIManager>("UIStore");
    // Panel bases are added ahead of the panels that name them: UIStorePanel first, then
    // SpecialLevelPackStorePanel, then the three pack tabs.
    types.add<UIStorePanel>("UIStorePanel");
    types.add<SpecialLevelPackStorePanel, UIStorePanel>("SpecialLevelPackStorePanel");
    // This panel and the couple dancing one declare no fields or describe of their own; the base
    // named here ties them to the shared buttons, title and handlers.
    types.add<PoleDancingStorePanel, SpecialLevelPackStorePanel>("PoleDancingStorePanel");
    types.add<CoupleDancingStorePanel, SpecialLevelPackStorePanel>("CoupleDancingStorePanel");
    types.add<LovePosesStorePanel, SpecialLevelPackStorePanel>("LovePosesStorePanel");
    using Challenge = ChallengesPanel::ChallengeType;
    types.addEnum<Challenge>("ChallengeType",
                             {{Challenge::Crate, "Crate"}, {Challenge::Squid, "Squid"}});
    types.add<ChallengesPanel, UIStorePanel>("ChallengesPanel");
    types.add<UIStoreButton>("UIStoreButton");
    // Derives straight from engine::Behaviour, as StoreButton does, and both are added without
    // naming that base.
    types.add<ExpandableTabButton>("ExpandableTabButton");
    types.add<VIPStorePanel, UIStorePanel>("VIPStorePanel");
    types.add<StoreButton>("StoreButton");
}

}  // namespace posegame
