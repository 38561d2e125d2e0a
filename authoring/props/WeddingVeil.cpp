/*
 * Drives the veil from two independent tweens: an endless sway that writes trailVelocityOffset,
 * and a short growth blend that setCount starts and that writes ratio_. interpolate turns the
 * ratio into camera framing, trail velocity, sway strength and line tiling. update then combines
 * the base velocity and the sway offset into the trail's velocity every frame, so neither tween
 * has to know about the other.
 */
#include "authoring/props/WeddingVeil.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace posegame {
namespace {

constexpr float kSwaySeconds = 1;
constexpr float kGrowthSeconds = 0.5f;

// The curve bends the ratio first, then the result picks the point between the two ends.
float eased(float from, float to, float ratio, engine::Ease curve) {
    return engine::math::lerpUnclamped(from, to, engine::ease(curve, ratio));
}

}  // namespace

void WeddingVeil::describe(engine::TypeBuilder<WeddingVeil>& type) {
    type.field("count", &WeddingVeil::count)
        .field("maxCount", &WeddingVeil::maxCount)
        .field("paddingStart", &WeddingVeil::paddingStart)
        .field("paddingEnd", &WeddingVeil::paddingEnd)
        .field("pitchStart", &WeddingVeil::pitchStart)
        .field("pitchEnd", &WeddingVeil::pitchEnd)
        .field("trailSpeedStartZ", &WeddingVeil::trailSpeedStartZ)
        .field("trailSpeedEndZ", &WeddingVeil::trailSpeedEndZ)
        .field("trailSpeedStartY", &WeddingVeil::trailSpeedStartY)
        .field("trailSpeedEndY", &WeddingVeil::trailSpeedEndY)
        .field("tilingStart", &WeddingVeil::tilingStart)
        .field("tilingEnd", &WeddingVeil::tilingEnd)
        .field("oscilationStart", &WeddingVeil::oscilationStart)
        .field("oscilationEnd", &WeddingVeil::oscilationEnd)
        .field("trailVelocity", &WeddingVeil::trailVelocity)
        .field("trailVelocityOffset", &WeddingVeil::trailVelocityOffset)
        .field("oscilation", &WeddingVeil::oscilation);
    type.method("increment", &WeddingVeil::increment).method("setCount", &WeddingVeil::setCount);
}

void WeddingVeil::start() {
    trailRenderer = sceneObject().getComponent<TrailRendererWithVelocity>();
    lineRenderer = sceneObject().getComponent<engine::LineRenderer>();
    cameraTarget = CameraMultiTarget::onMainCameraFor(*this);
    // Only the trail velocity takes its start value here. The camera rig, the tiling and
    // oscilation keep what they have until the first setCount runs interpolate.
    trailVelocity = {0, trailSpeedStartY, trailSpeedStartZ};
    trailVelocityOffset = 0;
    auto& tweens = world().service<engine::TweenManager>();
    // The callbacks hold a Ref instead of a plain pointer, so a tween that outlives the veil reads
    // 0 and writes nothing.
    auto getter = [self = engine::Ref<WeddingVeil>(this)] {
        return self ? self->trailVelocityOffset : 0.0f;
    };
    auto setter = [self = engine::Ref<WeddingVeil>(this)](float value) {
        if (WeddingVeil* veil = self.get()) {
            veil->trailVelocityOffset = value;
        }
    };
    // One cycle takes two seconds, 0 to -1 and back to 0. Because it ends on its starting value,
    // restarting the loop causes no jump.
    sway_ = tweens.sequence();
    sway_.append(tweens.to(getter, setter, -1.0f, kSwaySeconds).setEase(engine::Ease::InSine))
        .append(tweens.to(getter, setter, 0.0f, kSwaySeconds).setEase(engine::Ease::OutSine))
        .setLoops(-1, engine::LoopType::Restart)
        .setTarget(engine::Ref<engine::Object>(this));
}

void WeddingVeil::update() {
    if (TrailRendererWithVelocity* trail = trailRenderer.get()) {
        // The offset is never positive during the sway, so a positive oscilation pulls y down
        // only: a base of 2 with oscilation 0.5 swings between 2 and 1.5.
        trail->velocity = {trailVelocity.x, trailVelocity.y + oscilation * trailVelocityOffset,
                           trailVelocity.z};
    }
}

// The result is not clamped here: with maxCount 4, count 1 gives 0.25 and count 5 gives 1.25. The
// test also keeps a maxCount of 0 out of the division.
float WeddingVeil::ratioOf(int steps) const {
    return maxCount > 0 ? static_cast<float>(steps) / static_cast<float>(maxCount) : 1.0f;
}

void WeddingVeil::setCount(int newCount) {
    // Must run before count is overwritten, since the blend starts from the old count's ratio.
    // With maxCount 4, going from 1 to 2 blends from 0.25 to 0.5, even if an earlier blend was
    // still under way.
    ratio_ = ratioOf(count);
    count = newCount;
    // The previous blend is stopped first, otherwise two tweens would write ratio_ in the same
    // frames.
    growth_.kill();
    auto self = engine::Ref<WeddingVeil>(this);
    growth_ =
        world().service<engine::TweenManager>().to([self] { return self ? self->ratio_ : 0.0f; },
                                                   [self](float ratio) {
                                                       if (WeddingVeil* veil = self.get()) {
                                                           veil->ratio_ = ratio;
                                                           veil->interpolate(ratio);
                                                       }
                                                   },
                                                   ratioOf(newCount), kGrowthSeconds);
    growth_.setTarget(engine::Ref<engine::Object>(this));
}

void WeddingVeil::interpolate(float ratio) {
    using engine::math::lerp;
    // The two curves move the framing at different paces: halfway, InSine has covered about 0.29
    // of the padding range while OutSine has covered about 0.71 of the pitch range. Both meet the
    // end values at ratio 1.
    if (CameraMultiTarget* rig = cameraTarget.get()) {
        rig->PaddingDown = eased(paddingStart, paddingEnd, ratio, engine::Ease::InSine);
        rig->Pitch = eased(pitchStart, pitchEnd, ratio, engine::Ease::OutSine);
    }
    trailVelocity = {0, lerp(trailSpeedStartY, trailSpeedEndY, ratio),
                     lerp(trailSpeedStartZ, trailSpeedEndZ, ratio)};
    oscilation = lerp(oscilationStart, oscilationEnd, ratio);
    if (engine::LineRenderer* line = lineRenderer.get()) {
        if (auto material = line->material()) {
            material->setMainTextureScale({lerp(tilingStart, tilingEnd, ratio), 1});
        }
    }
}

}  // namespace posegame
