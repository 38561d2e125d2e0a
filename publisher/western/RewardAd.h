#pragma once
// The rewarded ad unit of the older generic ad manager (AdManager): its unit id and cool-down.
// Nothing shows it in this build. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class RewardAd : public engine::Behaviour {
public:
    std::string adUnitId;
    float delayBetweenAds = 20;

    static void describe(engine::TypeBuilder<RewardAd>& type) {
        type.field("adUnitId", &RewardAd::adUnitId)
            .field("delayBetweenAds", &RewardAd::delayBetweenAds);
    }
};

}  // namespace posegame
