#pragma once
// The interstitial ad unit of the older generic ad manager (AdManager): its unit id and cool-down.
// Nothing shows it in this build. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class InterstitialAd : public engine::Behaviour {
public:
    std::string adUnitId;
    float delayBetweenAds = 20;

    static void describe(engine::TypeBuilder<InterstitialAd>& type) {
        type.field("adUnitId", &InterstitialAd::adUnitId)
            .field("delayBetweenAds", &InterstitialAd::delayBetweenAds);
    }
};

}  // namespace posegame
