/*
 * Pops a UI element in and keeps it over a scene object. awake() caches the rectangle and canvas
 * that place() needs; start() begins the scale tween and then lets the subclass fill in its
 * content through startBubble(). Each update() only starts a routine, which moves the bubble at
 * the end of the frame. Position and scale are driven separately, so a bubble being hidden goes on
 * following its object while it shrinks.
 */
#include "gameplay/hud/OverheadSpeechSprite.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

void OverheadSpeechSprite::awake() {
    rectTransform = getComponent<engine::RectTransform>();
    if (engine::RectTransform* own = rectTransform.get()) {
        if (engine::Canvas* canvas = own->rootCanvas()) {
            canvasRectTransform = &canvas->rectTransform();
        }
    }
}

void OverheadSpeechSprite::start() {
    // The tween grows from the current scale, so a bubble left at a template scale of 1 would show
    // no pop-in.
    transform().setLocalScale(engine::Vec3(0));
    auto& tweens = world().service<engine::TweenManager>();
    popIn_ = engine::tweens::scale(tweens, transform(), 1.0f, kPopInDuration)
                 .setEase(engine::Ease::OutElastic)
                 .setTarget(this);
    startBubble();
}

void OverheadSpeechSprite::markHiding() {
    hiding_ = true;
    // Both tweens drive the same scale: a hide begun 0.5 s into the 1.5 s pop-in would otherwise
    // compete with it for another second.
    popIn_.kill();
}

void OverheadSpeechSprite::update() {
    startRoutine(placeAtEndOfFrame());
}

engine::Routine OverheadSpeechSprite::placeAtEndOfFrame() {
    // Waiting lets the frame's other updates move the object and the camera first, so the bubble
    // does not trail them by a frame.
    co_await engine::endOfFrame();
    place();
}

void OverheadSpeechSprite::place() {
    const engine::Transform* followed = followedTransform.get();
    if (!followed) {
        return;
    }
    // Recorded before the camera and canvas checks, so it stays current even when the bubble
    // cannot be placed.
    lastPosition = followed->position();
    engine::Camera* camera = optionalCamera ? optionalCamera.get() : engine::Camera::main(world());
    engine::RectTransform* own = rectTransform.get();
    engine::RectTransform* canvasRect = canvasRectTransform.get();
    engine::Canvas* canvas = canvasRect ? canvasRect->getComponent<engine::Canvas>() : nullptr;
    if (camera && own && canvas) {
        own->setAnchoredPosition(canvas->worldToCanvasPosition(*camera, lastPosition));
    }
}

void OverheadSpeechSprite::describe(engine::TypeBuilder<OverheadSpeechSprite>& type) {
    type.field("followedTransform", &OverheadSpeechSprite::followedTransform)
        .field("canvasRectTransform", &OverheadSpeechSprite::canvasRectTransform)
        .field("rectTransform", &OverheadSpeechSprite::rectTransform)
        .field("lastPosition", &OverheadSpeechSprite::lastPosition)
        .field("optionalCamera", &OverheadSpeechSprite::optionalCamera)
        .field("uiOffset", &OverheadSpeechSprite::uiOffset)
        .field("lastTouchDown", &OverheadSpeechSprite::lastTouchDown)
        .field("guidePointWasEnabledLastFrame",
               &OverheadSpeechSprite::guidePointWasEnabledLastFrame);
}

}  // namespace posegame
