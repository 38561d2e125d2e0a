/*
 * Gives every tab panel its link to the enclosing store and a shared pulse for buttons that should
 * draw the eye.
 */
#include "meta/store/UIStorePanel.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "meta/store/UIStore.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr float kWiggleScale = 1.15f;
constexpr float kWiggleOutDuration = 0.6f;
constexpr float kWiggleBackDuration = 0.85f;

}  // namespace

void UIStorePanel::awake() {
    // A store assigned beforehand wins over the search. If none is found the field stays empty, so
    // subclasses test it before use.
    if (!uiStore) {
        uiStore = TransformUtils::findParent<UIStore>(&transform(), false);
    }
}

// One round lasts 0.6 + 0.85 = 1.45 s and ends at scale 1, whatever scale the button had before.
// Each call adds another endless sequence.
void UIStorePanel::wiggleButton(engine::Button& button) {
    engine::Transform& target = button.transform();
    auto& tweens = world().service<engine::TweenManager>();
    tweens.sequence()
        .append(engine::tweens::scale(tweens, target, kWiggleScale, kWiggleOutDuration)
                    .setEase(engine::Ease::OutSine))
        .append(engine::tweens::scale(tweens, target, 1.0f, kWiggleBackDuration)
                    .setEase(engine::Ease::InSine))
        .setLoops(-1)
        .setTarget(&target);
}

}  // namespace posegame
