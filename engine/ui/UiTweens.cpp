/*
 * Builds each tween from a getter, a setter, an end value and a duration, and hands it to the
 * TweenManager. The lambdas run after these functions return, so they capture a Ref by value, not
 * the reference passed in. The same Ref is set as the tween's target, which ends the tween with
 * its component; the lambdas rely on that when they use the Ref without a check.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine::tweens {
namespace {

// Drives one axis, 0 for x and 1 for y. Each step reads the whole position and replaces one
// coordinate, so an X and a Y tween can run together on one rectangle: writing x = 40 while y
// stands at 7 stores (40, 7).
Tween anchorAxis(TweenManager& tweens, RectTransform& rect, int axis, float end, float duration) {
    Ref<RectTransform> ref(rect);
    return tweens
        .to([ref, axis] { return ref->anchoredPosition()[axis]; },
            [ref, axis](float value) {
                Vec2 position = ref->anchoredPosition();
                position[axis] = value;
                ref->setAnchoredPosition(position);
            },
            end, duration)
        .setTarget(ref);
}

}  // namespace

Tween color(TweenManager& tweens, Graphic& graphic, Color end, float duration) {
    Ref<Graphic> ref(graphic);
    return tweens
        .to([ref] { return ref->color(); }, [ref](Color c) { ref->setColor(c); }, end, duration)
        .setTarget(ref);
}

Tween fade(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> ref(graphic);
    return tweens
        .to([ref] { return ref->alpha(); }, [ref](float a) { ref->setAlpha(a); }, endAlpha,
            duration)
        .setTarget(ref);
}

Tween materialColor(TweenManager& tweens, Graphic& graphic, Color end, float duration,
                    std::string_view property) {
    Ref<Graphic> ref(graphic);
    // An owned copy, because the caller's view may be gone by the time the lambdas run.
    std::string name(property);
    return tweens
        .to([ref, name] { return ref->material()->getColor(name); },
            [ref, name](Color c) { ref->material()->setColor(name, c); }, end, duration)
        .setTarget(ref);
}

// Writes both axes at every step, so it overrides an X or Y tween that ran earlier in the same
// pass.
Tween anchorPos(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
    Ref<RectTransform> ref(rect);
    return tweens
        .to([ref] { return ref->anchoredPosition(); },
            [ref](Vec2 p) { ref->setAnchoredPosition(p); }, end, duration)
        .setTarget(ref);
}

Tween anchorPosX(TweenManager& tweens, RectTransform& rect, float end, float duration) {
    return anchorAxis(tweens, rect, 0, end, duration);
}

Tween anchorPosY(TweenManager& tweens, RectTransform& rect, float end, float duration) {
    return anchorAxis(tweens, rect, 1, end, duration);
}

Tween sizeDelta(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
    Ref<RectTransform> ref(rect);
    return tweens
        .to([ref] { return ref->sizeDelta(); }, [ref](Vec2 s) { ref->setSizeDelta(s); }, end,
            duration)
        .setTarget(ref);
}

Tween width(TweenManager& tweens, RectTransform& rect, float end, float duration) {
    Ref<RectTransform> ref(rect);
    return tweens
        .to([ref] { return ref->rect().width(); },
            [ref](float w) {
                Vec2 size = ref->sizeDelta();
                // Adds the missing width to the size delta, which works for stretched anchors too.
                // A rectangle 280 wide with a size delta of -20, asked for 200, gets -20 + (200 -
                // 280) = -100. The width is measured anew at each step, so a change in the
                // parent's size is made up for.
                size.x += w - ref->rect().width();
                ref->setSizeDelta(size);
            },
            end, duration)
        .setTarget(ref);
}

Tween fillAmount(TweenManager& tweens, Image& image, float end, float duration) {
    Ref<Image> ref(image);
    return tweens
        .to([ref] { return ref->fillAmount(); }, [ref](float f) { ref->setFillAmount(f); }, end,
            duration)
        .setTarget(ref);
}

}  // namespace engine::tweens
