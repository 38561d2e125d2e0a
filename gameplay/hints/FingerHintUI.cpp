/*
 * Offers a hint button on early levels and, once showHint() has picked a circle, runs a loop
 * driven by update(). The loop starts a slide, waits for the tween's callback to clear `moving`,
 * then starts the next slide with freshly read positions. When the followed circle can no longer
 * be used, the finger is hidden and a delayed pick looks for another. The state of the loop is
 * held by `followedGuidePointSprite` and `moving`.
 */
#include "gameplay/hints/FingerHintUI.h"

#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

constexpr int kSpriteSearchDepth = 5;
constexpr int kProviderSearchDepth = 5;

}  // namespace

void FingerHintUI::start() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // Missing flags or a missing game flow mean no offer. The level limit is exclusive: level 19
    // still gets the button, level 20 does not.
    const GameFlow* game = UIManager::gameFlowOf(*this);
    if (flags && flags->showTutorialFingerOnFirstLevels && game &&
        game->getLevelIndex() < kFirstLevelWithoutFinger) {
        startRoutine(offerButtonAfterDelay());
    }
}

engine::Routine FingerHintUI::offerButtonAfterDelay() {
    co_await engine::seconds(kButtonDelay);
    engine::Button* button = fingerHintButton.get();
    // Checked after the wait, not in start(), so the answer reflects the step the level has
    // reached by the time the button would appear.
    if (!button || !isFingerHintApplicableToCurrentLevel()) {
        co_return;
    }
    button->sceneObject().setActive(true);
    if (engine::Image* art = button->getComponent<engine::Image>()) {
        engine::tweens::fade(world().service<engine::TweenManager>(), *art, 0,
                             kButtonFadeInDuration)
            .from();
    }
}

bool FingerHintUI::isFingerHintApplicableToCurrentLevel() const {
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kSpriteSearchDepth, false);
    bool followsIkPoint = false;
    for (GuidePointSprite* sprite : sprites) {
        // One IK point among the circles is enough. A circle whose point is gone casts to null and
        // does not count.
        followsIkPoint = followsIkPoint || dynamic_cast<IKGuidePoint*>(sprite->guidePoint.get());
    }
    const GameFlow* game = UIManager::gameFlowOf(*this);
    auto* level = game ? dynamic_cast<BlendShapeLevel*>(game->getLoadedLevel()) : nullptr;
    if (!followsIkPoint || !level) {
        return false;
    }
    auto* step = dynamic_cast<IKCutScene*>(level->currentCutScene.get());
    const ProgressProvider* provider = step ? step->progressProvider.get() : nullptr;
    return provider && TransformUtils::find<IKProgressProvider>(&provider->transform(),
                                                                kProviderSearchDepth, false);
}

void FingerHintUI::showHint() {
    if (engine::Button* button = fingerHintButton.get()) {
        button->sceneObject().setActive(false);
    }
    pickGuidePointSprite();
}

void FingerHintUI::pickGuidePointSprite() {
    // If no circle is found the reference becomes null, and update() then stays idle until another
    // pick succeeds.
    followedGuidePointSprite =
        TransformUtils::find<GuidePointSprite>(&transform(), kSpriteSearchDepth, false);
}

void FingerHintUI::update() {
    // Nothing to do while sliding or before a circle was picked (a destroyed one counts as
    // picked, so that the finger does not stay behind where it went).
    if (moving || followedGuidePointSprite.id().isNull()) {
        return;
    }
    GuidePointSprite* sprite = followedGuidePointSprite.get();
    const GuidePoint* point = sprite ? sprite->guidePoint.get() : nullptr;
    if (sprite && sprite->isActiveAndEnabled() && point && !point->autocompleted) {
        engine::Vec3 target = sprite->getHintToPosition();
        // A zero vector is how getHintToPosition() reports that there is no target, so it is not
        // taken as a place to slide to.
        if (target != engine::Vec3(0)) {
            slideFinger(sprite->getHintFromPosition(), target);
            return;
        }
    }
    // Clearing the reference makes update() return early from the next frame on. Without it,
    // another delayed pick would be queued in every frame of the one-second wait.
    followedGuidePointSprite.reset();
    setFingerShown(false);
    invoke(&FingerHintUI::pickGuidePointSprite, kPickAgainDelay);
}

void FingerHintUI::slideFinger(engine::Vec3 from, engine::Vec3 to) {
    engine::Image* finger = fingerImage.get();
    engine::RectTransform* rect = finger ? finger->rectTransform() : nullptr;
    // Leaves `moving` false, so update() tries again in the next frame.
    if (!rect) {
        return;
    }
    setFingerShown(true);
    // Puts the finger back at the circle before the tween starts; this is what makes repeated
    // slides run in the same direction instead of staying at the target.
    rect->setAnchoredPosition(engine::Vec2(from));
    moving = true;
    // The callback can run after this component is destroyed, so it holds a Ref and checks it
    // instead of capturing `this`.
    engine::Ref<FingerHintUI> self(this);
    engine::tweens::anchorPos(world().service<engine::TweenManager>(), *rect, engine::Vec2(to),
                              kSlideDuration)
        .onComplete([self] {
            if (FingerHintUI* hint = self.get()) {
                hint->moving = false;
            }
        });
}

void FingerHintUI::setFingerShown(bool shown) {
    if (engine::Image* finger = fingerImage.get()) {
        finger->setEnabled(shown);
    }
}

void FingerHintUI::describe(engine::TypeBuilder<FingerHintUI>& type) {
    type.field("fingerHintButton", &FingerHintUI::fingerHintButton)
        .field("fingerImage", &FingerHintUI::fingerImage)
        .field("followedGuidePointSprite", &FingerHintUI::followedGuidePointSprite)
        .field("moving", &FingerHintUI::moving);
    type.method("showHint", &FingerHintUI::showHint);
}

}  // namespace posegame
