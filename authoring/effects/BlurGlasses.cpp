#include "authoring/effects/BlurGlasses.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void BlurGlasses::describe(engine::TypeBuilder<BlurGlasses>& type) {
    type.field("blurMaterial", &BlurGlasses::blurMaterial)
        .field("highBlurAmount", &BlurGlasses::highBlurAmount)
        .field("lowBlueAmount", &BlurGlasses::lowBlueAmount)
        .field("initialBlurAmount", &BlurGlasses::initialBlurAmount);
    type.method("setBlurRatio", &BlurGlasses::setBlurRatio);
}

void BlurGlasses::onEnable() {
    engine::Camera* camera = TransformUtils::findInScene<engine::Camera>(world(), 1, false);
    if (!camera) {
        engine::Log::error("Main camera not found on scene, using fall back but fix it!");
        camera = engine::Camera::main(world());
    }
    if (!camera) {
        return;
    }
    auto& effect = camera->sceneObject().addComponent<engine::BlurEffect>();
    if (const engine::Renderer* source = blurMaterial.get()) {
        effect.material = source->sharedMaterial();
    }
    effect.setBlurAmount(initialBlurAmount);
    blur = &effect;
}

void BlurGlasses::onDisable() {
    if (engine::BlurEffect* effect = blur.get()) {
        world().destroy(*effect);
    }
    blur.reset();
}

void BlurGlasses::setBlurRatio(float ratio) {
    if (engine::BlurEffect* effect = blur.get()) {
        effect->setBlurAmount(lowBlueAmount +
                              engine::math::clamp01(ratio) * (highBlurAmount - lowBlueAmount));
    }
}

}  // namespace posegame
