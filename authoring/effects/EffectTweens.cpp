#include "authoring/effects/EffectTweens.h"

#include "engine/core/World.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace posegame {
namespace {

/// The two tweens in turn, forever, ended with `owner`.
engine::Sequence endless(engine::TweenManager& tweens, engine::Object& owner, engine::Tween there,
                         engine::Tween back) {
    engine::Sequence loop = tweens.sequence();
    loop.append(there).append(back).setLoops(-1, engine::LoopType::Restart);
    loop.setTarget(engine::Ref<engine::Object>(&owner));
    return loop;
}

}  // namespace

engine::Sequence EffectTweens::scaleLoop(engine::Transform& transform, engine::Vec3 there,
                                         float out, float back, engine::Ease ease) {
    auto& tweens = transform.world().service<engine::TweenManager>();
    engine::Vec3 start = transform.localScale();
    return endless(tweens, transform,
                   engine::tweens::scale(tweens, transform, there, out).setEase(ease),
                   engine::tweens::scale(tweens, transform, start, back).setEase(ease));
}

engine::Sequence EffectTweens::rotateLoop(engine::Transform& transform, engine::Quat there,
                                          float out, engine::Quat back, float backSeconds,
                                          engine::Ease ease) {
    auto& tweens = transform.world().service<engine::TweenManager>();
    return endless(tweens, transform,
                   engine::tweens::localRotate(tweens, transform, there, out).setEase(ease),
                   engine::tweens::localRotate(tweens, transform, back, backSeconds).setEase(ease));
}

engine::Sequence EffectTweens::colorLoop(engine::Renderer& renderer, std::string_view property,
                                         engine::Color there, float out, engine::Color back,
                                         float backSeconds) {
    auto& tweens = renderer.world().service<engine::TweenManager>();
    return endless(tweens, renderer,
                   engine::tweens::materialColor(tweens, renderer, there, out, property),
                   engine::tweens::materialColor(tweens, renderer, back, backSeconds, property));
}

}  // namespace posegame
