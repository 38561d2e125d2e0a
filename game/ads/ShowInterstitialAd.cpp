/*
 * Requests an interstitial on enable, ignoring whether one was shown, and does nothing without an
 * ad manager.
 */
#include "game/ads/ShowInterstitialAd.h"

#include "game/ads/CorvantideAdManager.h"

namespace posegame {

void ShowInterstitialAd::onEnable() {
    if (CorvantideAdManager* ads = CorvantideAdManager::Instance.get()) {
        ads->showInterstitialAd();
    }
}

}  // namespace posegame
