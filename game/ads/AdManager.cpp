/*
 * Adds the two ad units to its own scene object after a delay and tells whether the game is still
 * too young for ads. The start time noted in start is the base for that answer, so the answer
 * means something only once start has run.
 */
#include "game/ads/AdManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/GameManager.h"
#include "publisher/western/InterstitialAd.h"
#include "publisher/western/RewardAd.h"

namespace posegame {

namespace {

constexpr float kAddUnitsDelay = 7;
constexpr int kFirstAdLevel = 3;

}  // namespace

void AdManager::start() {
    startTimestamp_ = static_cast<float>(time().time());
    invoke(&AdManager::addAdUnits, kAddUnitsDelay);
}

void AdManager::addAdUnits() {
    sceneObject().addComponent<InterstitialAd>().adUnitId = androidInterstitialAdUnitId;
    sceneObject().addComponent<RewardAd>().adUnitId = androidRewardAdUnitId;
}

bool AdManager::isGameJustStarted() const {
    const GameManager* game = GameManager::Instance.get();
    // Either condition is enough. With a start at 5 s and a delay of 20, the answer is true until
    // 25 s, and it stays true on levels 1 and 2 however long the game runs. Without a controller
    // only the time counts.
    return static_cast<float>(time().time()) - startTimestamp_ <
               delayBeforeAllowingFirstInterstitial ||
           (game && game->levelIndex < kFirstAdLevel);
}

void AdManager::describe(engine::TypeBuilder<AdManager>& type) {
    using A = AdManager;
    type.field("androidInterstitialAdUnitId", &A::androidInterstitialAdUnitId)
        .field("androidRewardAdUnitId", &A::androidRewardAdUnitId)
        .field("androidBannerAdUnitId", &A::androidBannerAdUnitId)
        .field("iosInterstitialAdUnitId", &A::iosInterstitialAdUnitId)
        .field("iosRewardAdUnitId", &A::iosRewardAdUnitId)
        .field("iosBannerAdUnitId", &A::iosBannerAdUnitId)
        .field("delayBeforeAllowingFirstInterstitial", &A::delayBeforeAllowingFirstInterstitial);
}

}  // namespace posegame
