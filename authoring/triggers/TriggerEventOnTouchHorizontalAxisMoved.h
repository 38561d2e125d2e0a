#pragma once
// Kit component: while enabled it listens to the touch moves of its level's InputManager and
// invokes `listeners` with each move's horizontal screen delta (pixels) × `scale`. It connects
// on each enabling and disconnects on each disabling. Touches arrive in the update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/TouchAxisMovedEvent.h"

namespace posegame {

class TriggerEventOnTouchHorizontalAxisMoved : public engine::Component {
public:
    TouchAxisMovedEvent listeners;
    float scale = 1;

    /// The movement listener: the screen delta of one move, in pixels.
    void handleTouchMoved(engine::Vec2 delta) { listeners.invoke(delta.x * scale); }

    void onEnable() override;
    void onDisable() override { connection_.disconnect(); }

    static void describe(engine::TypeBuilder<TriggerEventOnTouchHorizontalAxisMoved>& type) {
        type.field("listeners", &TriggerEventOnTouchHorizontalAxisMoved::listeners)
            .field("scale", &TriggerEventOnTouchHorizontalAxisMoved::scale);
    }

private:
    engine::Connection connection_;
};

}  // namespace posegame
