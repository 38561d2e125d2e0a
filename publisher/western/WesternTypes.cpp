/*
 * Enters the Western ad components in a TypeRegistry under their class names. No entry names a
 * base, so none depends on an earlier one. The names are literals: renaming a C++ class leaves its
 * registered name as it was.
 */
#include "publisher/western/WesternTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/western/Ad.h"
#include "publisher/western/AdLock.h"
#include "publisher/western/AdMobManager.h"
#include "publisher/western/CorvantideInterstitialAd.h"
#include "publisher/western/CorvantideRewardAd.h"
#include "publisher/western/InterstitialAd.h"
#include "publisher/western/RewardAd.h"

namespace posegame {

void registerWesternTypes(engine::TypeRegistry& types) {
    types.add<AdLock>("AdLock");
    types.add<CorvantideRewardAd>("CorvantideRewardAd");
    types.add<CorvantideInterstitialAd>("CorvantideInterstitialAd");
    types.add<InterstitialAd>("InterstitialAd");
    types.add<RewardAd>("RewardAd");
    types.add<Ad>("Ad");
    types.add<AdMobManager>("AdMobManager");
}

}  // namespace posegame
