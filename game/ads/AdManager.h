#pragma once
// The older generic ad manager, kept for scenes that carry it: 7 s after it starts it adds an
// InterstitialAd and a RewardAd unit with the Android unit ids. It shows nothing: its show and
// level operations do nothing and give false. The single instance (Instance). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class AdManager : public engine::Behaviour {
public:
    static inline engine::Ref<AdManager> Instance;

    std::string androidInterstitialAdUnitId;
    std::string androidRewardAdUnitId;
    std::string androidBannerAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string iosRewardAdUnitId;
    std::string iosBannerAdUnitId;
    float delayBeforeAllowingFirstInterstitial = 20;

    void awake() override { Instance = this; }
    void start() override;

    bool showBannerAd() { return false; }
    bool showInterstitialAd() { return false; }
    bool showRewardAd() { return false; }
    bool OnLevelComplete() { return false; }
    bool OnLevelFailed() { return false; }
    bool OnLevelSkipped() { return false; }
    bool OnRewardEarned() { return false; }
    /// Within the start delay, or below level 3.
    bool isGameJustStarted() const;

    static void describe(engine::TypeBuilder<AdManager>& type);

private:
    void addAdUnits();
    float startTimestamp_ = 0;
};

}  // namespace posegame
