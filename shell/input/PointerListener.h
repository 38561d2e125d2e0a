#pragma once
// A UI element that repeats onTouchDown every frame (update phase) while it is pressed: held
// between the pointer going down on it and coming up again. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerHandler.h"

namespace posegame {

class PointerListener : public engine::Component, public engine::PointerHandler {
public:
    engine::Event<> onTouchDown;
    bool pressed = false;

    void onPointerDown(const engine::PointerEvent& event) override { pressed = true; }
    void onPointerUp(const engine::PointerEvent& event) override { pressed = false; }
    /// A disabled element hears no release, so disabling lets go of the press.
    void onDisable() override { pressed = false; }
    void update() override;

    static void describe(engine::TypeBuilder<PointerListener>& type);
};

}  // namespace posegame
