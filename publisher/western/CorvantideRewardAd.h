#pragma once
// The rewarded-ad wrapper of the Western ad manager. This build shows no SDK ad: Show keeps
// the listeners and adds an ad lock; the SDK's ad events (displayed, dismissed, loaded) are
// handled here when an SDK raises them. Added to the ad manager's object when it preloads.
// Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class CorvantideRewardAd : public engine::Behaviour {
public:
    std::string adUnitId;
    /// Seconds of the lock added after each ad.
    float delayBetweenAds = 20;
    int retryAttempt = 0;
    std::function<void()> rewardGrantedListener;
    std::function<void()> adClosedListener;
    /// Raised when an ad is displayed (game time is stopped by then).
    engine::Signal<> displayed;

    void start() override { LoadRewardedAd(); }

    /// Keeps both listeners and adds a lock; true.
    bool Show(const std::string& placementName, std::function<void()> granted,
              std::function<void()> closed);
    /// Adds an AdLock of delayBetweenAds seconds to this object.
    void addAdLock();
    void LoadRewardedAd();
    void OnRewardedAdDisplayedEvent();
    /// Time resumes, a lock is added, the next ad loads and the closed listener runs once.
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdLoadedEvent();

    static void describe(engine::TypeBuilder<CorvantideRewardAd>& type);
};

}  // namespace posegame
