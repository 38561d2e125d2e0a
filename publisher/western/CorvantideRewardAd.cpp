/*
 * Holds the listeners given to Show until the SDK's dismissed event, which runs the closed one.
 * The displayed event stops game time and the dismissed event restarts it, so each display needs
 * its dismissal. Show and dismissal both add an AdLock.
 */
#include "publisher/western/CorvantideRewardAd.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "publisher/western/AdLock.h"

#include <sstream>

namespace posegame {

bool CorvantideRewardAd::Show(const std::string&, std::function<void()> granted,
                              std::function<void()> closed) {
    // A second Show before the dismissal replaces both listeners, so the earlier closed listener
    // is not run.
    rewardGrantedListener = std::move(granted);
    adClosedListener = std::move(closed);
    addAdLock();
    return true;
}

void CorvantideRewardAd::addAdLock() {
    std::ostringstream line;
    line << "InterstitialAd -> (Reward) Adding Ad lock for delay: " << delayBetweenAds;
    engine::Log::info(line.str());
    sceneObject().addComponent<AdLock>().life = delayBetweenAds;
}

void CorvantideRewardAd::LoadRewardedAd() {
    engine::Log::info("InterstitialAd -> (Reward) LoadRewardedAd");
}

void CorvantideRewardAd::OnRewardedAdDisplayedEvent() {
    world().time().setTimeScale(0);
    displayed.emit();
}

void CorvantideRewardAd::OnRewardedAdDismissedEvent() {
    // The lock added below counts game time and would not run out while the scale stayed at 0.
    world().time().setTimeScale(1);
    engine::Log::info("InterstitialAd -> (Reward) OnRewardedAdDismissedEvent");
    addAdLock();
    LoadRewardedAd();
    // The member is emptied before the call, so a listener that calls Show again keeps its new
    // listener, and a repeated dismissal finds none to run.
    std::function<void()> closed = std::move(adClosedListener);
    adClosedListener = nullptr;
    if (closed) {
        closed();
    }
}

void CorvantideRewardAd::OnRewardedAdLoadedEvent() {
    engine::Log::info("InterstitialAd -> (Reward) OnRewardedAdLoadedEvent");
    retryAttempt = 0;
}

void CorvantideRewardAd::describe(engine::TypeBuilder<CorvantideRewardAd>& type) {
    using R = CorvantideRewardAd;
    type.field("adUnitId", &R::adUnitId).field("delayBetweenAds", &R::delayBetweenAds);
}

}  // namespace posegame
