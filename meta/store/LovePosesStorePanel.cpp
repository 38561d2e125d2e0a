/*
 * Adds a slide of the level row to the base panel's button set-up. The base's awake reaches it
 * through the virtual setUpButtons, by which time the pack is already set.
 */
#include "meta/store/LovePosesStorePanel.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

void LovePosesStorePanel::setUpButtons() {
    SpecialLevelPackStorePanel::setUpButtons();
    engine::RectTransform* row = scrollView.get();
    if (!row || !manager || !manager->isRewardAvailable(kSecondPageLevel)) {
        return;
    }
    isFirstCircleSelected = false;
    auto& tweens = world().service<engine::TweenManager>();
    // The target is absolute: a row 1200 wide ends at x -600, and running this again moves it no
    // further.
    engine::tweens::anchorPosX(tweens, *row, -0.5f * row->rect().width(), kScrollDuration)
        .setTarget(row);
}

void LovePosesStorePanel::describe(engine::TypeBuilder<LovePosesStorePanel>& type) {
    type.field("scrollView", &LovePosesStorePanel::scrollView)
        .field("isFirstCircleSelected", &LovePosesStorePanel::isFirstCircleSelected);
}

}  // namespace posegame
