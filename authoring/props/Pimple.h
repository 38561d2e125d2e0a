#pragma once
// A pimple that pops once when a finger comes down on it: it swells, takes `color`, and half
// a second later gives way to its explosion effect. Listens to the touch plane on it or above
// it from its start until it is disabled (enabling it again does not listen again). Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/TouchPlane.h"

namespace posegame {

class Pimple : public engine::Behaviour {
public:
    bool activated = false;
    engine::Ref<TouchPlane> touchPlane;
    /// World units, measured in x and y only.
    float touchDistance = 0.1f;
    /// Shown when the pimple pops; inactive until then.
    engine::Ref<engine::SceneObject> explosionEffect;
    engine::Color color = engine::Color::white();

    void start() override;
    void onDisable() override;
    /// The touch-plane listener: a finger down within `touchDistance` pops the pimple.
    void handleTouchToggled(engine::Vec3 position, bool touchDown);

    static void describe(engine::TypeBuilder<Pimple>& type);

private:
    engine::Routine pop();

    engine::Connection touchConnection_;
};

}  // namespace posegame
