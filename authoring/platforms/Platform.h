#pragma once
// A run-time platform of a side-view level that can fade out so that the car passes through
// it: its materials turn transparent and its colliders move to the "InvisibleToCar" layer;
// fading in brings both back, and the opaque shader one second later. The road of the
// platform (built by the road builder) is not part of it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class Platform : public engine::Behaviour {
public:
    static constexpr const char* kTransparentShader = "Legacy Shaders/Transparent/Diffuse";
    static constexpr const char* kOpaqueShader = "Legacy Shaders/Diffuse";
    static constexpr float kFadedAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.5f;

    /// Layers "Default" and "InvisibleToCar", looked up when it starts.
    int defaultLayer = 0;
    int invisibleToCarLayer = 0;
    bool shouldBeFadedOut = false;

    void start() override;

    /// Once, until faded in: transparent shader, colliders invisible to the car, alpha to 0.4.
    void fadeOut();
    /// Once faded out: colliders back, alpha to 1, and the opaque shader a second later.
    void fadeIn();
    /// Alpha to 0.4 again while faded out.
    void doFadeOut();
    /// The shader that fits the state: transparent while faded out, else opaque.
    void evaluateOpacityShader();
    /// Moves every collider's object below the platform to `layer`.
    void setLayer(int layer);
    /// Sets the alpha of every material below the platform at once.
    void setOpacity(float alpha);

    static void describe(engine::TypeBuilder<Platform>& type);

private:
    void setShader(const char* shader);
    void fadeTo(float alpha);
    engine::Routine evaluateShaderLater();
};

}  // namespace posegame
