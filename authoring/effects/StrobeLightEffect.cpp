#include "authoring/effects/StrobeLightEffect.h"

#include "authoring/KitTarget.h"
#include "authoring/effects/EffectTweens.h"
#include "engine/core/Transform.h"
#include "shell/utils/RandomUtils.h"

namespace posegame {

void StrobeLightEffect::describe(engine::TypeBuilder<StrobeLightEffect>& type) {
    type.field("fromColor", &StrobeLightEffect::fromColor)
        .field("toColor", &StrobeLightEffect::toColor)
        .field("light", &StrobeLightEffect::light)
        .field("range", &StrobeLightEffect::range)
        .field("speed", &StrobeLightEffect::speed);
}

void StrobeLightEffect::start() {
    const engine::Quat left = engine::math::fromEuler({0, 0, -range});
    const engine::Quat right = engine::math::fromEuler({0, 0, range});
    transform().setLocalRotation(left);
    const float out = RandomUtils::getRange(speed, 1.5f * speed);
    const float back = RandomUtils::getRange(speed, 1.5f * speed);
    swing_ = EffectTweens::rotateLoop(transform(), right, out, left, back, engine::Ease::InOutSine);
    engine::MeshRenderer* lamp = KitTarget::get(light, *this, "light");
    if (lamp && lamp->sharedMaterial()) {
        lamp->material()->setColor(fromColor);
        fade_ =
            EffectTweens::colorLoop(*lamp, engine::Material::kColor, toColor, out, fromColor, back);
    }
}

}  // namespace posegame
