#pragma once
// Taps the haptics in proportion to how fast the finger moves vertically on the level's touch
// input: the vertical distance accumulated in one hit period, between minDistance and
// maxDistance, raises the tap's intensity and sharpness. Listens while enabled; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class InputManager;

class HapticBasedOnMovementVelocity : public engine::Behaviour {
public:
    /// Distance units per screen pixel of vertical movement.
    static constexpr float kDistancePerPixel = 0.000775f;

    /// Seconds between taps.
    float hapticHitPeriod = 0.01f;
    float hapticIntensity = 0.1f;
    float hapticSharpness = 0.2f;
    float hapticLinearIntensityRange = 0.3f;
    float hapticLinearSharpnessRange = 0.2f;
    float minDistance = 0.05f;
    float maxDistance = 0.2f;
    /// Game time of the last hit period.
    float lastHapticHitTimestamp = 0;
    /// The first InputManager within 3 levels under the level, found when created.
    engine::Ref<InputManager> inputManager;
    float accumulatedDistanceSinceLastHapticHit = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    /// One movement of `delta` screen pixels.
    void handleTouchMoved(engine::Vec2 delta);

    static void describe(engine::TypeBuilder<HapticBasedOnMovementVelocity>& type);

private:
    engine::Connection moveConnection_;
};

}  // namespace posegame
