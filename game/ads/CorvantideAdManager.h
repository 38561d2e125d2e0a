#pragma once
// The advertising side of the Western publisher facade. It shows no SDK ad in this build (the
// real placements go through ZORAManager): it reads the interstitial pacing from the remote
// configuration ("InterstitialsTimer", "InterstitialsLevels"), keeps ad locks, shows mock ads
// when FeatureFlags::useMockAds is set, and watches the internet connection, opening the
// internet-required screen once when it stays lost. The single instance of the game scene
// (Instance is set when its object is created). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class CorvantideInterstitialAd;
class CorvantideRewardAd;
class MockAdUI;
class UIManager;

class CorvantideAdManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    enum class RewardAdPlacement {
        VIPLevel = 0,
        VIPProgression = 1,
        LoveLevel = 2,
        PoleDancingLevel = 3,
        SkipLevel = 4,
        GemMiniGame = 5,
        GemStory = 6,
        LoveStory = 7,
        Challenge = 8,
        CoupleDancing = 9,
    };

    static inline engine::Ref<CorvantideAdManager> Instance;
    /// Seconds after start before the ads are preloaded, and between tries while the facade
    /// is not ready.
    static constexpr float kPreloadDelay = 7;
    static constexpr float kPreloadRetry = 3;
    /// Seconds between two checks of the internet connection.
    static constexpr float kInternetCheckInterval = 5;
    /// Seconds a mock ad stays on screen.
    static constexpr float kMockAdDuration = 2;

    float startTimestamp = 0;
    engine::Ref<CorvantideInterstitialAd> interstitialAd;
    engine::Ref<CorvantideRewardAd> rewardAd;
    /// Interstitials only after this level number.
    float ABlevel = 4;
    /// Seconds between ads.
    float ABcooldown = 20;
    float delayBeforeAllowingFirstInterstitial = 20;
    std::string endLevelPlacementName = "End_Level_Winnings";
    std::string specialLevelPlacementName_VIPLevel = "VIP_Level_RV";
    std::string specialLevelPlacementName_VIPProgression = "VIP_Progression_RV";
    std::string specialLevelPlacementName_LoveLevel = "Love_Poses_RV";
    std::string specialLevelPlacementName_PoleLevel = "Pool_Dancing_RV";
    std::string skipLevelPlacementName = "Skip_Level";
    std::string gemMiniGamePlacementName = "Gem_Mini_Game";
    std::string gemStoryPlacementName = "Gem_Story";
    std::string specialLevelPlacementName_LoveStory = "Story_RV";
    std::string specialLevelPlacementName_Challenge = "Challenge_RV";
    std::string specialLevelPlacementName_Dancing = "Couple_Dancing_RV";
    std::string fallbackPlacementName = "Special_level";
    /// Game time of the last rewarded request.
    float lastAdTimestamp = 0;
    bool requireAdWhenNavigatingToNextLevel = false;
    engine::Ref<MockAdUI> uiMockAdPrefab;
    engine::Ref<engine::SceneObject> timeScaleRescueCanvasPrefab;
    bool wasInternetReachableLastTick = true;

    void awake() override { Instance = this; }
    /// Notes the start time and schedules the preload.
    void start() override;

    /// Clears requireAdWhenNavigatingToNextLevel; with mock ads shows "Interstitial Ad" and
    /// gives true; otherwise false (no SDK interstitial is shown).
    bool showInterstitialAd();
    /// Within the start delay, below ABlevel, or the facade is not ready.
    bool isGameJustStarted();
    void showRewardAd(RewardAdPlacement placement, Action granted, Action closed);
    /// With mock ads the mock "Reward Ad" grants; otherwise the reward wrapper keeps the
    /// listeners and adds a lock, and `closed` runs at once (no ad is shown).
    void showRewardAd(const std::string& placementName, Action granted, Action closed);
    const std::string& getPlacementName(RewardAdPlacement placement) const;
    float getABcooldown() const { return ABcooldown; }
    float getABlevel() const { return ABlevel; }
    /// An ad is owed, or more than 40 s passed since the last rewarded request.
    bool shouldShowAdOnNavigationExitClick();
    /// An AdLock exists on this object or below it.
    bool isLocked() const;
    void createTimeScaleRescueCanvas();
    void handleLevelLoaded() { showInterstitialAd(); }

    /// One internet check: opens the internet-required screen at the second offline check in
    /// a row (past ABlevel, with FeatureFlags::wifiRequired), unless it is still showing.
    void checkInternet();

    static void describe(engine::TypeBuilder<CorvantideAdManager>& type);

private:
    engine::Routine preloadAds();
    void configurePacing();
    engine::Routine monitorInternet();
    void showMockAd(const std::string& title, Action callback, bool interstitial);
    engine::Routine closeMockAd(engine::Ref<MockAdUI> screen, Action callback);
    float now() const;
    int levelIndex() const;

    engine::Ref<UIManager> internetScreen_;
};

}  // namespace posegame
