#pragma once
// The endless back-and-forth loops the visual effects are made of: a transform's local scale
// or rotation, or a renderer's material colour, to one value and back, repeated for as long
// as the tweened object lives. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <string_view>

namespace posegame {

class EffectTweens {
public:
    /// Local scale to `there` in `out` seconds and back to its current scale in `back`.
    static engine::Sequence scaleLoop(engine::Transform& transform, engine::Vec3 there, float out,
                                      float back, engine::Ease ease);
    /// Local rotation to `there` in `out` seconds, to `back` in `backSeconds`.
    static engine::Sequence rotateLoop(engine::Transform& transform, engine::Quat there, float out,
                                       engine::Quat back, float backSeconds, engine::Ease ease);
    /// The colour `property` of the renderer's own material to `there` and to `back`; the
    /// renderer must have a material.
    static engine::Sequence colorLoop(engine::Renderer& renderer, std::string_view property,
                                      engine::Color there, float out, engine::Color back,
                                      float backSeconds);
};

}  // namespace posegame
