#pragma once
// Kit component: while enabled it listens to the touch toggles of its level's InputManager and
// invokes `listeners` for a touch down (with `notifyOfTouchDown`) and a touch up (with
// `notifyOfTouchUp`). It connects on each enabling and disconnects on each disabling, so it
// never outlives the level's input. Touches arrive in the update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnTouch : public engine::Component {
public:
    engine::Event<> listeners;
    bool notifyOfTouchDown = false;
    bool notifyOfTouchUp = false;

    /// The toggle listener: a touch went down (true) or up (false).
    void handleTouchToggled(bool touchDown);

    void onEnable() override;
    void onDisable() override { connection_.disconnect(); }

    static void describe(engine::TypeBuilder<TriggerEventOnTouch>& type);

private:
    engine::Connection connection_;
};

}  // namespace posegame
