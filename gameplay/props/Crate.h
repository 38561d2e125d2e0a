#pragma once
// A crate prop that reacts once in its life when a character steps on it: an effect at the
// contact point, a medium haptic impact and the placement sound. Lives in level templates;
// called by the feet that land on it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class Crate : public engine::Behaviour {
public:
    /// Template of the effect shown where the crate was stepped on; may be empty.
    engine::Ref<engine::SceneObject> crateStepEffectPrefab;
    /// Set by the first reaction.
    bool hasBeenSteppedOn = false;

    /// `collisionPoint` is the contact point in world space; only the first call reacts.
    void handleSteppedOn(engine::Vec3 collisionPoint);

    static void describe(engine::TypeBuilder<Crate>& type);
};

}  // namespace posegame
