#include "game/ads/CorvantideAdManager.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Waits.h"
#include "game/GameManager.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "publisher/western/AdLock.h"
#include "publisher/western/CorvantideInterstitialAd.h"
#include "publisher/western/CorvantideRewardAd.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/MockAdUI.h"

#include <sstream>

namespace posegame {

namespace {

constexpr float kNavigationAdAfter = 40;
constexpr float kRewardDelayAfterFlag = 30;

bool mockAds() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return flags && flags->useMockAds;
}

}  // namespace

void CorvantideAdManager::start() {
    startTimestamp = now();
    startRoutine(preloadAds());
}

float CorvantideAdManager::now() const {
    return static_cast<float>(time().time());
}

// Without a controller the player counts as being on level 1, which with a level threshold of 4
// means too early for ads.
int CorvantideAdManager::levelIndex() const {
    const GameManager* game = GameManager::Instance.get();
    return game ? game->levelIndex : 1;
}

engine::Routine CorvantideAdManager::preloadAds() {
    co_await engine::seconds(kPreloadDelay);
    // The remote pacing values are read from the same library, so nothing below may run before it
    // reports ready.
    while (!CorvantideVantor::IsReady(world())) {
        co_await engine::seconds(kPreloadRetry);
    }
    auto& interstitial = sceneObject().addComponent<CorvantideInterstitialAd>();
    interstitial.placementName = endLevelPlacementName;
    interstitialAd = &interstitial;
    rewardAd = &sceneObject().addComponent<CorvantideRewardAd>();
    configurePacing();
    startRoutine(monitorInternet());
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // This has to follow configurePacing, which gives both ad kinds the same delay. With a
    // cooldown of 20 and the flag set, reward ads end up at 30 and interstitials stay at 20.
    if (flags && flags->delay30AfterRV) {
        rewardAd->delayBetweenAds = kRewardDelayAfterFlag;
    }
}

void CorvantideAdManager::configurePacing() {
    // The last argument is the value to use when the remote configuration has none: 20 seconds
    // here and 4 levels below.
    ABcooldown =
        static_cast<float>(CorvantideVantor::GetConfigValue(world(), "InterstitialsTimer", 20));
    ABlevel =
        static_cast<float>(CorvantideVantor::GetConfigValue(world(), "InterstitialsLevels", 4));
    std::ostringstream cooldown, level;
    cooldown << "Corvantide ABcooldown: " << ABcooldown;
    level << "Corvantide ABlevel: " << ABlevel;
    engine::Log::info(cooldown.str());
    engine::Log::info(level.str());
    // The configured cooldown replaces the delay set in content, so it also governs how long the
    // game counts as just started.
    delayBeforeAllowingFirstInterstitial = ABcooldown;
    if (CorvantideInterstitialAd* interstitial = interstitialAd.get()) {
        interstitial->delayBetweenAds = ABcooldown;
    }
    if (CorvantideRewardAd* reward = rewardAd.get()) {
        reward->delayBetweenAds = ABcooldown;
    }
}

engine::Routine CorvantideAdManager::monitorInternet() {
    while (true) {
        // Real time keeps the checks going while the game's time scale is zero.
        co_await engine::realtimeSeconds(kInternetCheckInterval);
        checkInternet();
    }
}

void CorvantideAdManager::checkInternet() {
    if (world().service<engine::Device>().isInternetReachable()) {
        wasInternetReachableLastTick = true;
        return;
    }
    engine::Log::error("Error. Check internet connection!");
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    GameManager* game = GameManager::Instance.get();
    // A screen that is fading out no longer counts as showing, so a new one may be requested while
    // the old one leaves.
    bool showing = internetScreen_ && !internetScreen_->isHiding();
    // The challenges are the game's offline play: the screen leaves them be.
    const ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get();
    bool inChallenge = challenges && challenges->isChallengeLevelLoaded();
    // The previous check must have failed as well, so a single dropout shows nothing: if one check
    // succeeds and the next two fail, the screen comes at the second failure. The level comparison
    // is strict, so with a threshold of 4 the screen appears from level 5 on.
    if (!wasInternetReachableLastTick && flags && flags->wifiRequired && game &&
        ABlevel < static_cast<float>(game->levelIndex) && !showing && !inChallenge) {
        internetScreen_ = game->showInternetRequiredUI();
    }
    // Set after the test above, because setting it earlier would make the first failed check look
    // like the second.
    wasInternetReachableLastTick = false;
}

bool CorvantideAdManager::showInterstitialAd() {
    // The demand is kept both here and in the controller. Both are cleared before anything is
    // decided, so one request settles the demand whatever its result.
    requireAdWhenNavigatingToNextLevel = false;
    if (GameManager* game = GameManager::Instance.get()) {
        game->requireAdWhenNavigatingToNextLevel = false;
    }
    if (mockAds()) {
        showMockAd("Interstitial Ad", nullptr, true);
        return true;
    }
    if (isGameJustStarted()) {
        engine::Log::info("Avoiding showing an ad because the game has just started");
    }
    return false;
}

bool CorvantideAdManager::isGameJustStarted() {
    // Any one of the three is enough: the delay since start, a level below the threshold, or a
    // library that is not ready. With a threshold of 4, level 3 is still too early and level 4 is
    // not.
    return now() - startTimestamp < delayBeforeAllowingFirstInterstitial ||
           ABlevel > static_cast<float>(levelIndex()) || !CorvantideVantor::IsReady(world());
}

void CorvantideAdManager::showRewardAd(RewardAdPlacement placement, Action granted, Action closed) {
    const std::string& name = getPlacementName(placement);
    // A placement whose name was left empty in content uses the fallback name, so the request does
    // not go out with an empty one.
    showRewardAd(name.empty() ? fallbackPlacementName : name, std::move(granted),
                 std::move(closed));
}

void CorvantideAdManager::showRewardAd(const std::string& placementName, Action granted,
                                       Action closed) {
    if (mockAds()) {
        showMockAd("Reward Ad", std::move(granted), false);
        return;
    }
    if (CorvantideRewardAd* reward = rewardAd.get()) {
        reward->Show(placementName, std::move(granted), nullptr);
        // Restarts the wait that shouldShowAdOnNavigationExitClick measures.
        lastAdTimestamp = now();
    }
    if (closed) {
        closed();
    }
}

// Returns a reference to one of the manager's own fields, so it is valid only as long as the
// manager and follows later changes to the field.
const std::string& CorvantideAdManager::getPlacementName(RewardAdPlacement placement) const {
    switch (placement) {
        case RewardAdPlacement::VIPLevel:
            return specialLevelPlacementName_VIPLevel;
        case RewardAdPlacement::VIPProgression:
            return specialLevelPlacementName_VIPProgression;
        case RewardAdPlacement::LoveLevel:
            return specialLevelPlacementName_LoveLevel;
        case RewardAdPlacement::PoleDancingLevel:
            return specialLevelPlacementName_PoleLevel;
        case RewardAdPlacement::SkipLevel:
            return skipLevelPlacementName;
        case RewardAdPlacement::GemMiniGame:
            return gemMiniGamePlacementName;
        case RewardAdPlacement::GemStory:
            return gemStoryPlacementName;
        case RewardAdPlacement::LoveStory:
            return specialLevelPlacementName_LoveStory;
        case RewardAdPlacement::Challenge:
            return specialLevelPlacementName_Challenge;
        case RewardAdPlacement::CoupleDancing:
            return specialLevelPlacementName_Dancing;
    }
    // Reached only by a placement that has no case above.
    return fallbackPlacementName;
}

bool CorvantideAdManager::shouldShowAdOnNavigationExitClick() {
    // A pending demand wins over the clock. Otherwise more than 40 seconds must have passed: after
    // an ad at 100 s the answer is still false at 140 s and true just after.
    return requireAdWhenNavigatingToNextLevel || now() - lastAdTimestamp > kNavigationAdAfter;
}

bool CorvantideAdManager::isLocked() const {
    // The search covers this object and its children, so a lock placed elsewhere in the scene does
    // not hold ads back.
    return sceneObject().getComponentInChildren<AdLock>() != nullptr;
}

void CorvantideAdManager::createTimeScaleRescueCanvas() {
    if (const engine::SceneObject* prefab = timeScaleRescueCanvasPrefab.get()) {
        world().service<engine::AssetLibrary>().instantiate(*prefab);
    }
}

void CorvantideAdManager::showMockAd(const std::string& title, Action callback, bool interstitial) {
    const MockAdUI* prefab = uiMockAdPrefab.get();
    if (!prefab) {
        return;
    }
    // Only interstitials respect a lock; a reward ad is something the player asked for and goes
    // ahead.
    if (interstitial && isLocked()) {
        engine::Log::info("Preventing mock ad from showing");
        return;
    }
    engine::Log::info("Showing mock ad " + title);
    MockAdUI& screen = world().service<engine::AssetLibrary>().instantiate(*prefab);
    screen.title = title;
    // The closing runs as a routine, so this call returns while the screen is still up and the
    // callback comes later.
    startRoutine(closeMockAd(&screen, std::move(callback)));
}

engine::Routine CorvantideAdManager::closeMockAd(engine::Ref<MockAdUI> screen, Action callback) {
    // Counted in real time, so the mock ad also closes while the game is paused.
    co_await engine::realtimeSeconds(kMockAdDuration);
    // The screen may have been destroyed during the wait, for example with its scene. The
    // reference is therefore checked again, and the callback below runs either way.
    if (MockAdUI* shown = screen.get()) {
        shown->hideAndDestroy();
    }
    if (callback) {
        callback();
    }
}

void CorvantideAdManager::describe(engine::TypeBuilder<CorvantideAdManager>& type) {
    using C = CorvantideAdManager;
    type.field("ABlevel", &C::ABlevel)
        .field("ABcooldown", &C::ABcooldown)
        .field("delayBeforeAllowingFirstInterstitial", &C::delayBeforeAllowingFirstInterstitial)
        .field("endLevelPlacementName", &C::endLevelPlacementName)
        .field("specialLevelPlacementName_VIPLevel", &C::specialLevelPlacementName_VIPLevel)
        .field("specialLevelPlacementName_VIPProgression",
               &C::specialLevelPlacementName_VIPProgression)
        .field("specialLevelPlacementName_LoveLevel", &C::specialLevelPlacementName_LoveLevel)
        .field("specialLevelPlacementName_PoleLevel", &C::specialLevelPlacementName_PoleLevel)
        .field("skipLevelPlacementName", &C::skipLevelPlacementName)
        .field("gemMiniGamePlacementName", &C::gemMiniGamePlacementName)
        .field("gemStoryPlacementName", &C::gemStoryPlacementName)
        .field("specialLevelPlacementName_LoveStory", &C::specialLevelPlacementName_LoveStory)
        .field("specialLevelPlacementName_Challenge", &C::specialLevelPlacementName_Challenge)
        .field("specialLevelPlacementName_Dancing", &C::specialLevelPlacementName_Dancing)
        .field("fallbackPlacementName", &C::fallbackPlacementName)
        .field("uiMockAdPrefab", &C::uiMockAdPrefab)
        .field("timeScaleRescueCanvasPrefab", &C::timeScaleRescueCanvasPrefab);
    type.method("handleLevelLoaded", &C::handleLevelLoaded);
}

}  // namespace posegame
