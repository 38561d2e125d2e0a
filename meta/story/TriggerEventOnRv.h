#pragma once
// Starts the story of a love-story level from its meta screen: when enabled and when the play
// button's placement paid out, it raises its success event, provided every item of the meta
// screen is owned and the placement "level_win_mfzs" is ready. The events are wired in the
// level template (typically: hide the meta screen, advance the level's first step). Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class MetaCanvas;

class TriggerEventOnRv : public engine::Behaviour {
public:
    engine::Event<> successHandler;
    engine::Event<> closedHandler;
    /// The meta screen among the children of this object's parent, found on first use.
    engine::Ref<MetaCanvas> mc;
    /// Set in the template; the game does not read it.
    std::string placement;

    void onEnable() override { showRv(); }

    /// Raises successHandler when the meta screen lets the story start and the placement is
    /// ready; otherwise nothing (the meta screen shows its message for missing items).
    void showRv();
    void handleSucccess() { successHandler.invoke(); }
    void handleClosed() { closedHandler.invoke(); }

    static void describe(engine::TypeBuilder<TriggerEventOnRv>& type);

private:
    MetaCanvas* metaCanvas();
};

}  // namespace posegame
