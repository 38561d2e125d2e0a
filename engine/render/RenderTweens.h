#pragma once
// Tween shortcuts for renderer materials, cameras and lights, each a generic tween whose target
// is the component (destroying it or its object kills the tween). Main thread only; the tweens
// start in the next pass of their update type, from the values at that moment.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

#include <string_view>

namespace engine::tweens {

/// The colour `property` of the renderer's own first material (Renderer::material, so no other
/// renderer changes) to `end`. Throws std::invalid_argument when the renderer has no material.
Tween materialColor(TweenManager& tweens, Renderer& renderer, Color end, float duration,
                    std::string_view property = Material::kColor);
/// The alpha of that material's main colour to `endAlpha`; the same throw.
Tween materialFade(TweenManager& tweens, Renderer& renderer, float endAlpha, float duration);

/// Vertical field of view in degrees.
Tween fieldOfView(TweenManager& tweens, Camera& camera, float endDegrees, float duration);
Tween backgroundColor(TweenManager& tweens, Camera& camera, Color end, float duration);

Tween color(TweenManager& tweens, Light& light, Color end, float duration);
Tween intensity(TweenManager& tweens, Light& light, float end, float duration);

}  // namespace engine::tweens
