/*
 * Enters the ad managers, the ad screens and the interstitial trigger in the type registry under
 * their class names, with the two screens also naming UIManager as their second type.
 */
#include "game/ads/AdTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdManagerDebugUI.h"
#include "game/ads/CorvantideAdManager.h"
#include "game/ads/InternetRequiredUI.h"
#include "game/ads/ShowInterstitialAd.h"

namespace posegame {

void registerAdTypes(engine::TypeRegistry& types) {
    types.add<CorvantideAdManager>("CorvantideAdManager");
    types.add<InternetRequiredUI, UIManager>("InternetRequiredUI");
    types.add<AdManagerDebugUI, UIManager>("AdManagerDebugUI");
    types.add<ShowInterstitialAd>("ShowInterstitialAd");
    types.add<AdManager>("AdManager");
}

}  // namespace posegame
