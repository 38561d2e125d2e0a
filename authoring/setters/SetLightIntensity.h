#pragma once
// Kit component: each time it is enabled it tweens the light's intensity to `intensity` over
// `duration` seconds with the default easing (a duration of 0 lands in the tween's first
// step). Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTweens.h"

namespace posegame {

class SetLightIntensity : public engine::Component {
public:
    float intensity = 0;
    float duration = 0;
    engine::Ref<engine::Light> light;

    void onEnable() override {
        if (engine::Light* target = KitTarget::get(light, *this, "light")) {
            engine::tweens::intensity(world().service<engine::TweenManager>(), *target, intensity,
                                      duration);
        }
    }

    static void describe(engine::TypeBuilder<SetLightIntensity>& type) {
        type.field("intensity", &SetLightIntensity::intensity)
            .field("duration", &SetLightIntensity::duration)
            .field("light", &SetLightIntensity::light);
    }
};

}  // namespace posegame
