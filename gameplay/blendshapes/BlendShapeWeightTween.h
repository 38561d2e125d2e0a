#pragma once
// The tween of one blend-shape weight of a skinned mesh, shared by the saved states and the
// setters: from its weight when the tween starts to `end` (100 = the full shape) over
// `duration` seconds. The renderer is its target: destroying it kills the tween. Main thread.

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

/// `index` must be a shape of the renderer's mesh.
engine::Tween tweenBlendShapeWeight(engine::TweenManager& tweens,
                                    engine::SkinnedMeshRenderer& renderer, int index, float end,
                                    float duration);

}  // namespace posegame
