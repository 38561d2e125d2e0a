/*
 * Draws the remaining time of the newest ad lock as a shrinking bar. A routine picks the lock and
 * sets the bar's visibility once a second, while update resizes the bar from the lock it picked.
 * Both rely on the full size noted when the screen starts.
 */
#include "game/ads/AdManagerDebugUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/CorvantideAdManager.h"
#include "publisher/western/AdLock.h"

#include <algorithm>

namespace posegame {

engine::Routine AdManagerDebugUI::startScreen() {
    startRoutine(UIManager::startScreen());
    if (engine::RectTransform* bar = fg.get()) {
        bar->sceneObject().setActive(false);
        // Measured before update first cuts the bar; each later size is computed from these
        // values, so the cuts do not add up from frame to frame.
        barWidth = bar->rect().width();
        fullSize_ = bar->sizeDelta();
        fullPosition_ = bar->anchoredPosition();
    }
    startRoutine(watchLocks());
    co_return;
}

bool AdManagerDebugUI::gameJustStarted() const {
    CorvantideAdManager* ads = CorvantideAdManager::Instance.get();
    return ads && ads->isGameJustStarted();
}

engine::Routine AdManagerDebugUI::watchLocks() {
    while (true) {
        AdLock* newest = nullptr;
        for (AdLock* lock : world().findObjectsOfType<AdLock>()) {
            if (!newest || lock->startTimestamp > newest->startTimestamp) {
                newest = lock;
            }
        }
        adLock = newest;
        if (engine::RectTransform* bar = fg.get()) {
            bar->sceneObject().setActive(newest || gameJustStarted());
        }
        co_await engine::seconds(1);
    }
}

void AdManagerDebugUI::update() {
    const AdLock* lock = adLock.get();
    engine::RectTransform* bar = fg.get();
    if (!lock || !bar) {
        return;
    }
    // A lock without a positive life would divide by zero, so it counts as not yet started and the
    // bar stays full.
    float fraction = lock->life > 0
                         ? (static_cast<float>(time().time()) - lock->startTimestamp) / lock->life
                         : 0;
    if (gameJustStarted() || fraction <= 0) {
        fraction = 0;
    }
    fraction = std::min(fraction, 1.0f);
    // The left edge stays; the right edge comes in by barWidth * fraction.
    float cut = barWidth * fraction;
    // The position shifts by the pivot's share of the cut. With a width of 200, a fraction of 0.25
    // and a pivot of 0.5, the bar loses 50 and moves 25 to the left, which keeps its left edge in
    // place.
    bar->setSizeDelta({fullSize_.x - cut, fullSize_.y});
    bar->setAnchoredPosition({fullPosition_.x - cut * bar->pivot().x, fullPosition_.y});
}

void AdManagerDebugUI::describe(engine::TypeBuilder<AdManagerDebugUI>& type) {
    using D = AdManagerDebugUI;
    type.field("fg", &D::fg).field("text", &D::text);
}

}  // namespace posegame
