#pragma once
// Kit component: each physics step casts a ray from `from` towards `to` and, at
// most once per `delayBetweenShots`, pushes the first rigid body in its way at
// the hit point, showing an optional line effect or effect object for
// `optionalShotEffectDuration`. Each enabling points the line effect's `from`
// and `to` at its own. Main thread.

#include "authoring/effects/DrawLineRendererBetween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ApplyForceToRigidBodyInTheWay : public engine::Component {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    float forceMagnitude = 10;
    /// Seconds; a value that is not positive lets every step in which a body is
    /// hit shoot.
    float delayBetweenShots = 0;
    /// Seconds of physics time since the last shot, less whole delays.
    float accumulatedTimeSinceLastShot = 0;
    float shotMaxDistance = 100;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    /// The line effect drawn along the shot; switched on for each shot.
    engine::Ref<DrawLineRendererBetween> optionalShotVisualizationEffect;
    engine::Ref<engine::SceneObject> optionalCustomShotVisualizationEffect;
    /// Seconds the effects stay after a shot.
    float optionalShotEffectDuration = 0.15f;
    /// Game time of the last shot, in seconds.
    float lastShotTimestamp = 0;
    /// Kept for the templates that wire it; nothing invokes it.
    engine::Event<> onHitListeners;

    void onEnable() override;
    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<ApplyForceToRigidBodyInTheWay>& type);

private:
    /// Pushes the body the ray meets when the delay has passed.
    void shoot(engine::Vec3 origin, engine::Vec3 direction);
    void hideEffectsAfterTheirDuration(float now);
};

}  // namespace posegame
