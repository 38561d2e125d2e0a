#pragma once
// Blurry glasses: while enabled, the scene's camera (the first active one among the scene's
// roots, else the main camera, with an error) carries a BlurEffect, whose amount level events
// set through setBlurRatio; disabling removes it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Renderer.h"

namespace posegame {

class BlurGlasses : public engine::Behaviour {
public:
    /// The renderer whose first material the blur effect gets.
    engine::Ref<engine::Renderer> blurMaterial;
    /// The effect added to the camera, while enabled.
    engine::Ref<engine::BlurEffect> blur;
    float highBlurAmount = 0.7f;
    float lowBlueAmount = 0;
    float initialBlurAmount = 1;

    void onEnable() override;
    void onDisable() override;
    /// Blur amount from the low (ratio 0) to the high one (1); the ratio is clamped to 0..1.
    void setBlurRatio(float ratio);

    static void describe(engine::TypeBuilder<BlurGlasses>& type);
};

}  // namespace posegame
