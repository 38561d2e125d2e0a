/*
 * Drives the loading bar from either elapsed time or outside calls to setProgress, both ending in
 * drawBar. Passing 1 leads to finish, which raises the signal, starts hiding the screen and
 * schedules the publisher call. The finished flag makes that happen once and also stops the
 * time-based updates. The optional logo animations run separately from the progress.
 */
#include "shell/screens/UILoadingBar.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

constexpr int kBarSearchDepth = 6;
constexpr float kPulseHalf = 0.5f;

}  // namespace

engine::Routine UILoadingBar::startScreen() {
    // The bar is looked up by name under this screen, which replaces any reference set earlier. If
    // nothing is found, progress still advances and finishes, just without a drawing.
    progressBar = TransformUtils::find<engine::RectTransform>(&transform(), progressImageName,
                                                              kBarSearchDepth);
    if (engine::RectTransform* bar = progressBar.get()) {
        // Measured before setProgress(0) draws the bar, because drawBar turns this width into an
        // offset.
        progressBarWidth = bar->rect().width();
    }
    setProgress(0);
    if (engine::Image* picture = logo.get(); picture && animateLogo) {
        auto& tweens = world().service<engine::TweenManager>();
        engine::Transform& logoTransform = picture->transform();
        // One pulse takes 0.5 s up and 0.5 s down, and -1 loops repeat it without end. The
        // sequence is tied to the logo image as its target.
        tweens.sequence()
            .append(engine::tweens::scale(tweens, logoTransform, kLogoZoom, kPulseHalf))
            .append(engine::tweens::scale(tweens, logoTransform, 1.0f, kPulseHalf))
            .setLoops(-1)
            .setTarget(engine::Ref<engine::Object>(picture));
    }
    co_return;
}

void UILoadingBar::update() {
    // The check on loadingDuration also prevents a division by zero. With a duration of 2 s, a
    // frame of 0.02 s adds 0.01 to the progress.
    if (!finished && updateProgressBasedOnElapsedTime && loadingDuration > 0) {
        setProgress(progress + time().deltaTime() / loadingDuration);
    }
}

void UILoadingBar::setProgress(float p) {
    progress = p;
    // The comparison is strict: a value of exactly 1 draws a full range but does not finish, so an
    // outside caller has to go beyond 1.
    if (p > 1 && finishWhenProgressReachedOne && !finished) {
        finish();
    }
    // Draws the member and not p, because finish() has set progress back to 1 after an overshoot
    // such as 1.01.
    drawBar(progress);
}

void UILoadingBar::finish() {
    // Set before the signal is raised, so a listener that calls setProgress again cannot finish a
    // second time.
    finished = true;
    progress = 1;
    loadingFinished.emit();
    hideAndDestroy();
    invoke(&UILoadingBar::ShowZq, kHideDuration);
}

void UILoadingBar::drawBar(float p) {
    engine::RectTransform* bar = progressBar.get();
    if (!bar) {
        return;
    }
    // Maps progress into the configured range and caps it at full. With a range of 0.2 to 1 and p
    // = 0.5, q is 0.6, and a 400-unit bar gets a right offset of -160. Below 0.05 the offset is
    // the full -400, which leaves the bar empty.
    float q = std::min(minProgress + p * (maxProgress - minProgress), 1.0f);
    float right = q < kEmptyBelow ? -progressBarWidth : -(1 - q) * progressBarWidth;
    bar->setOffsetMax({right, bar->offsetMax().y});
}

void UILoadingBar::zoominAndCallback(std::function<void()> callback) {
    auto& tweens = world().service<engine::TweenManager>();
    engine::Sequence zoom = tweens.sequence();
    if (engine::Image* picture = logo.get()) {
        zoom.append(
            engine::tweens::scale(tweens, picture->transform(), kLogoZoom, kLogoZoomDuration));
    } else {
        // An interval of the same length stands in for the zoom, so the callback comes after 0.5 s
        // with or without a logo.
        zoom.appendInterval(kLogoZoomDuration);
    }
    if (callback) {
        zoom.appendCallback(std::move(callback));
    }
}

void UILoadingBar::ShowZq() {
    if (ZORAManager* publisher = ZORAManager::instance.get()) {
        publisher->OnShowZq();
    }
}

void UILoadingBar::describe(engine::TypeBuilder<UILoadingBar>& type) {
    using L = UILoadingBar;
    type.field("progressBar", &L::progressBar)
        .field("minProgress", &L::minProgress)
        .field("maxProgress", &L::maxProgress)
        .field("updateProgressBasedOnElapsedTime", &L::updateProgressBasedOnElapsedTime)
        .field("loadingDuration", &L::loadingDuration)
        .field("finishWhenProgressReachedOne", &L::finishWhenProgressReachedOne)
        .field("logo", &L::logo)
        .field("animateLogo", &L::animateLogo);
    // Both methods are registered by name, so renaming them means changing the strings as well.
    type.method("setProgress", &L::setProgress).method("ShowZq", &L::ShowZq);
}

}  // namespace posegame
