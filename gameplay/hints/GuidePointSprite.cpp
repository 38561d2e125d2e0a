/*
 * Keeps a HUD circle over a guide point and feeds the point's progress back into the circle's
 * look. An endless routine calls updatePosition() at the end of each frame; that shows or hides
 * the image, places it and, on a relevant change, schedules an evaluation one frame later. The
 * evaluation passes the progress to updateColorBasedOnProgress(), which colours and scales the
 * circle and may ask the point to solve itself. Progress falls towards 0 as the goal gets closer,
 * so thresholds are tested with "less than". The `last...` fields carry the comparison from one
 * frame to the next.
 */
#include "gameplay/hints/GuidePointSprite.h"

#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/utils/TransformUtils.h"
#include "shell/utils/UIUtils.h"

namespace posegame {

namespace {

// The level is searched among the scene roots and their children.
constexpr int kLevelSearchDepth = 2;

// Without a flags object the hints count as on, whereas the flat-colour variant below counts as
// off.
bool greenCircleHintsEnabled() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return !flags || flags->useGreenCircleHints;
}

bool flatColorHintsEnabled() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    return flags && flags->useFlatColorGreenCircleHints;
}

}  // namespace

void GuidePointSprite::awake() {
    level = TransformUtils::findInScene<Level>(world(), kLevelSearchDepth, false);
    image = getComponent<engine::Image>();
    rectTransform = getComponent<engine::RectTransform>();
    if (engine::RectTransform* own = rectTransform.get()) {
        if (engine::Canvas* canvas = own->rootCanvas()) {
            canvasRectTransform = &canvas->rectTransform();
        }
    }
    // Matches the initial false of `guidePointWasEnabledLastFrame`: the first frame with an
    // enabled point then counts as a change and shows the image.
    if (engine::Image* shown = image.get()) {
        shown->setEnabled(false);
    }
}

void GuidePointSprite::start() {
    // A ragdoll limb moves by physics, touched or not: its progress is read every frame.
    if (dynamic_cast<const RagdollGuidePoint*>(guidePoint.get())) {
        alwaysUpdate = true;
    }
    startRoutine(followAtEndOfEveryFrame());
}

engine::Routine GuidePointSprite::followAtEndOfEveryFrame() {
    while (true) {
        co_await engine::endOfFrame();
        updatePosition();
    }
}

engine::Routine GuidePointSprite::evaluateAtEndOfNextFrame() {
    // The caller already runs at the end of a frame, so this moves on to the next frame and then
    // to its end. The progress is read at that later moment, and the point is looked up again
    // because it may be gone by then.
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    if (GuidePoint* point = guidePoint.get()) {
        updateColorBasedOnProgress(point->getProgress());
    }
}

bool GuidePointSprite::isGuidePointEnabled() const {
    const GuidePoint* point = guidePoint.get();
    if (!point || !point->enabled() || !point->sceneObject().activeInHierarchy()) {
        return false;
    }
    const TouchPlane* plane = point->touchPlane.get();
    return plane && plane->enabled() && point->isInitialized();
}

void GuidePointSprite::updatePosition() {
    bool pointEnabled = isGuidePointEnabled();
    // The image is written only when the state flips, not in every frame.
    if (pointEnabled != guidePointWasEnabledLastFrame) {
        guidePointWasEnabledLastFrame = pointEnabled;
        if (engine::Image* shown = image.get()) {
            shown->setEnabled(pointEnabled);
        }
    }
    GuidePoint* point = guidePoint.get();
    bool touch = level && point && point->isTouchDown;
    const engine::Transform* followed = followedTransform.get();
    // Returns before the last position and touch are stored, so a touch that changes while the
    // point is disabled is still noticed once it is enabled again.
    if (!followed || !pointEnabled) {
        return;
    }
    engine::Vec3 position = followed->position();
    // A finger resting on a still point triggers nothing, and neither does movement without a
    // touch; pressing or releasing triggers one evaluation. A solved point is evaluated in every
    // frame, which lets the circle reach its fade even if something else solved the point.
    bool changed = (touch && position != lastPosition) || touch != lastTouchDown ||
                   point->autocompleted || alwaysUpdate;
    lastPosition = position;
    lastTouchDown = touch;
    engine::RectTransform* own = rectTransform.get();
    std::optional<engine::Vec2> canvasPosition =
        canvasPositionOf(world(), canvasRectTransform.get(), position);
    if (own && canvasPosition) {
        own->setAnchoredPosition(*canvasPosition);
    }
    // `point` cannot be null here, because isGuidePointEnabled() returns true only for an existing
    // point.
    if (changed && greenCircleHintsEnabled() && point->allowGreenCircleHints) {
        startRoutine(evaluateAtEndOfNextFrame());
    }
}

const engine::Gradient& GuidePointSprite::activeGradient() const {
    return flatColorHintsEnabled() ? flatColorProgressGradient : progressGradient;
}

void GuidePointSprite::updateColorBasedOnProgress(float progress) {
    GuidePoint* point = guidePoint.get();
    engine::Image* shown = image.get();
    if (!point || !shown) {
        return;
    }
    engine::Color color = activeGradient().evaluate(progress);
    // Keeps the image's current alpha, so the gradient's own alpha does not undo a fade.
    color.a = shown->alpha();
    shown->setColor(color);
    float scale = point->getGuidePointSpriteScaleForProgress(progress);
    // The limit itself is excluded: progress 0.17 asks the point to solve itself, 0.18 only
    // recolours and rescales the circle.
    if (progress < kAutocompleteProgress) {
        // A point that is solved already is not asked again: its feedback would repeat.
        if (!point->autocompleted && point->canAutocomplete()) {
            point->autocomplete(kAutocompleteDuration);
        }
        // Reads the flag again because autocomplete() may just have set it; if it is still false,
        // a later evaluation can finish the job. The enabled() test keeps the fade from being
        // started twice, as the sprite disables itself right after starting it.
        if (point->autocompleted && enabled()) {
            engine::tweens::fade(world().service<engine::TweenManager>(), *shown, 0,
                                 kFadeOutDuration);
            setEnabled(false);
            autocompleted = true;
        }
    }
    transform().setLocalScale(engine::Vec3(scale));
}

std::optional<engine::Vec2> GuidePointSprite::canvasPositionOf(
    engine::World& world, const engine::RectTransform* canvasRect, engine::Vec3 worldPosition) {
    // The canvas must sit on the same object as `canvasRect`; parents and children are not
    // searched.
    const engine::Canvas* canvas =
        canvasRect ? canvasRect->sceneObject().getComponent<engine::Canvas>() : nullptr;
    const engine::Camera* camera = engine::Camera::main(world);
    if (!canvas || !camera) {
        return std::nullopt;
    }
    return UIUtils::WorldToCanvasPosition(*canvas, *camera, worldPosition);
}

engine::Vec3 GuidePointSprite::getHintFromPosition() const {
    const engine::RectTransform* own = rectTransform.get();
    return own ? engine::Vec3(own->anchoredPosition(), 0) : engine::Vec3(0);
}

engine::Vec3 GuidePointSprite::getHintToPosition() const {
    // The cast also yields null when there is no point, so a missing point and one of another kind
    // both give zero, which FingerHintUI treats as nothing to show.
    auto* point = dynamic_cast<IKGuidePoint*>(guidePoint.get());
    if (!point) {
        return engine::Vec3(0);
    }
    engine::Vec3 target = point->getTargetPosition();
    // A point without a target has nowhere to show.
    std::optional<engine::Vec2> canvasPosition =
        target == engine::Vec3(0) ? std::nullopt
                                  : canvasPositionOf(world(), canvasRectTransform.get(), target);
    return canvasPosition ? engine::Vec3(*canvasPosition, 0) : engine::Vec3(0);
}

void GuidePointSprite::describe(engine::TypeBuilder<GuidePointSprite>& type) {
    using S = GuidePointSprite;
    type.field("image", &S::image)
        .field("followedTransform", &S::followedTransform)
        .field("canvasRectTransform", &S::canvasRectTransform)
        .field("rectTransform", &S::rectTransform)
        .field("uiOffset", &S::uiOffset)
        .field("lastTouchDown", &S::lastTouchDown)
        .field("lastPosition", &S::lastPosition)
        .field("guidePoint", &S::guidePoint)
        .field("guidePointWasEnabledLastFrame", &S::guidePointWasEnabledLastFrame)
        .field("progressGradient", &S::progressGradient)
        .field("flatColorProgressGradient", &S::flatColorProgressGradient)
        .field("alwaysUpdate", &S::alwaysUpdate)
        .field("level", &S::level)
        .field("autocompleted", &S::autocompleted);
    // Registers the placement and colour steps by name beside the fields.
    type.method("updatePosition", &S::updatePosition)
        .method("updateColorBasedOnProgress", &S::updateColorBasedOnProgress);
}

}  // namespace posegame
