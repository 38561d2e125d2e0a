#pragma once
// Asks the Western ad manager for an interstitial (CorvantideAdManager::showInterstitialAd)
// whenever its object is enabled. Main thread only.

#include "engine/core/Behaviour.h"

namespace posegame {

class ShowInterstitialAd : public engine::Behaviour {
public:
    void onEnable() override;
};

}  // namespace posegame
