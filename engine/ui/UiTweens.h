#pragma once
// Tween shortcuts for UI elements: graphic colour, alpha and material colour, anchored position
// and size, image fill. Each is a generic tween whose target is the component (destroying it or
// its object kills the tween). Main thread only; the tweens start in the next pass of their
// update type, from the values at that moment.

#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

namespace engine::tweens {

/// The graphic's colour, alpha included.
Tween color(TweenManager& tweens, Graphic& graphic, Color end, float duration);
/// The graphic's alpha only; each step keeps the colour it finds.
Tween fade(TweenManager& tweens, Graphic& graphic, float endAlpha, float duration);
/// The colour `property` of the graphic's own material (Graphic::material).
Tween materialColor(TweenManager& tweens, Graphic& graphic, Color end, float duration,
                    std::string_view property = Material::kColor);

/// The anchored position, in the parent's units; X and Y tween one axis only.
Tween anchorPos(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
Tween anchorPosX(TweenManager& tweens, RectTransform& rect, float end, float duration);
Tween anchorPosY(TweenManager& tweens, RectTransform& rect, float end, float duration);
/// The size delta (the size itself when the anchors meet).
Tween sizeDelta(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
/// The rectangle's width, whatever its anchors; the height stays.
Tween width(TweenManager& tweens, RectTransform& rect, float end, float duration);

/// The shown part of a filled image, 0..1.
Tween fillAmount(TweenManager& tweens, Image& image, float end, float duration);

}  // namespace engine::tweens
