#pragma once
// The interstitial wrapper of the Western ad manager: keeps its placement and cool-down; this
// build shows no SDK interstitial, so only the SDK's loaded event is handled. Added to the ad
// manager's object when it preloads. Main thread only.

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class CorvantideInterstitialAd : public engine::Behaviour {
public:
    float delayBetweenAds = 20;
    std::string placementName;
    int retryAttempt = 0;

    void OnInterstitialLoadedEvent();

    static void describe(engine::TypeBuilder<CorvantideInterstitialAd>& type);
};

}  // namespace posegame
