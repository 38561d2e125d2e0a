#include "authoring/effects/RainbowColorEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "shell/utils/ColorUtils.h"

namespace posegame {
namespace {

constexpr float kSecondsPerColor = 0.5f;
constexpr float kIntensity = -0.25f;

}  // namespace

void RainbowColorEffect::describe(engine::TypeBuilder<RainbowColorEffect>& type) {
    type.field("colors", &RainbowColorEffect::colors)
        .field("colorName", &RainbowColorEffect::colorName);
}

void RainbowColorEffect::start() {
    auto* renderer = sceneObject().getComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) {
        engine::Log::warning("RainbowColorEffect on '" + name() +
                             "' has no renderer with a material; no colours change");
        return;
    }
    if (colors.empty()) {
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    loop_ = tweens.sequence();
    for (engine::Color color : colors) {
        engine::Color dimmed = ColorUtils::set(color).intensity(kIntensity).get();
        loop_.append(
            engine::tweens::materialColor(tweens, *renderer, dimmed, kSecondsPerColor, colorName));
    }
    loop_.setLoops(-1, engine::LoopType::Restart).setTarget(engine::Ref<engine::Object>(this));
}

}  // namespace posegame
