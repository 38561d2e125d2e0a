/*
 * Resizes a tab button by tweening its width between 115 and 300, one tween at a time.
 */
#include "meta/store/ExpandableTabButton.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

void ExpandableTabButton::setExpanded(bool expand) {
    expanded = expand;
    // Killed first, so that two tweens never pull the width opposite ways when tabs change within
    // 0.5 s.
    tween_.kill();
    auto* rect = getComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    tween_ =
        engine::tweens::width(tweens, *rect, expand ? kExpandedWidth : kCollapsedWidth, kDuration)
            .setEase(expand ? openEase : closeEase)
            .setTarget(rect);
}

}  // namespace posegame
