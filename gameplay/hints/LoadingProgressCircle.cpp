/*
 * Drives a fill tween from the enable and disable hooks: enabling starts it from empty, disabling
 * kills it, and reaching the end runs completeFill, which sets the flag that keeps later enables
 * from filling again. Meanwhile the per-frame update keeps the circle over the transform it
 * follows, using the rectangles that awake looked up.
 */
#include "gameplay/hints/LoadingProgressCircle.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/hints/GuidePointSprite.h"

#include <optional>

namespace posegame {

void LoadingProgressCircle::awake() {
    if (!rectTransform) {
        rectTransform = getComponent<engine::RectTransform>();
    }
    engine::RectTransform* own = rectTransform.get();
    engine::Canvas* canvas = own ? own->rootCanvas() : nullptr;
    // Only a missing reference is filled in, so a canvas rectangle set by content wins over the
    // root canvas.
    if (!canvasRectTransform && canvas) {
        canvasRectTransform = &canvas->rectTransform();
    }
}

void LoadingProgressCircle::onEnable() {
    engine::Image* fill = image.get();
    // This return also skips gainFocusListeners, whereas onDisable raises loseFocusListeners even
    // when no fill was started.
    if (complete || !fill) {
        return;
    }
    fill->setFillAmount(0);
    // The callback holds a Ref rather than a bare this, so it does nothing if the circle is gone
    // when the tween ends.
    engine::Ref<LoadingProgressCircle> self(this);
    tween = engine::tweens::fillAmount(world().service<engine::TweenManager>(), *fill, 1, duration)
                .onComplete([self] {
                    if (LoadingProgressCircle* circle = self.get()) {
                        circle->completeFill();
                    }
                });
    gainFocusListeners.invoke();
}

void LoadingProgressCircle::completeFill() {
    // Listeners run before the flag is set, so one that reads complete here still sees false.
    completionListeners.invoke();
    complete = true;
    auto& tweens = world().service<engine::TweenManager>();
    for (const engine::Ref<engine::Image>& faded : {image, bgImage}) {
        if (engine::Image* graphic = faded.get()) {
            engine::tweens::fade(tweens, *graphic, 0, kFadeOutDuration);
        }
    }
}

void LoadingProgressCircle::onDisable() {
    tween.kill();
    loseFocusListeners.invoke();
}

void LoadingProgressCircle::update() {
    const engine::Transform* followed = followedTransform.get();
    engine::RectTransform* own = rectTransform.get();
    if (!followed || !own) {
        return;
    }
    // An empty result leaves the circle at its last position for this frame.
    if (std::optional<engine::Vec2> position = GuidePointSprite::canvasPositionOf(
            world(), canvasRectTransform.get(), followed->position())) {
        own->setAnchoredPosition(*position);
    }
}

void LoadingProgressCircle::describe(engine::TypeBuilder<LoadingProgressCircle>& type) {
    using C = LoadingProgressCircle;
    // The running tween is not described, being state that onEnable creates afresh.
    type.field("image", &C::image)
        .field("bgImage", &C::bgImage)
        .field("duration", &C::duration)
        .field("completionListeners", &C::completionListeners)
        .field("gainFocusListeners", &C::gainFocusListeners)
        .field("loseFocusListeners", &C::loseFocusListeners)
        .field("complete", &C::complete)
        .field("followedTransform", &C::followedTransform)
        .field("rectTransform", &C::rectTransform)
        .field("canvasRectTransform", &C::canvasRectTransform);
}

}  // namespace posegame
