/*
 * Clears the retry counter when an interstitial has loaded, and describes the cool-down and
 * placement to reflection by field name; retryAttempt is not among the described fields.
 */
#include "publisher/western/CorvantideInterstitialAd.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

void CorvantideInterstitialAd::OnInterstitialLoadedEvent() {
    engine::Log::info("InterstitialAd -> OnInterstitialLoadedEvent");
    retryAttempt = 0;
}

void CorvantideInterstitialAd::describe(engine::TypeBuilder<CorvantideInterstitialAd>& type) {
    using I = CorvantideInterstitialAd;
    type.field("delayBetweenAds", &I::delayBetweenAds).field("placementName", &I::placementName);
}

}  // namespace posegame
