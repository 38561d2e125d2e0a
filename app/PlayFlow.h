#pragma once
// posegame play: watches the booted game world after each frame and prints what a player
// would notice that the game does not log itself (the transition covering the screen, each
// new current screen), and presses each start screen's button once with scripted input, a tap
// on its screen position through the input and UI event path. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace posegame {
class UIManager;
class UIStart;
}  // namespace posegame

namespace app {

class PlayFlow {
public:
    /// Seconds the start screen is left to fade in before its button is tapped.
    static constexpr double kTapAfterShown = 1.0;

    explicit PlayFlow(engine::World& world) : world_(world) {}

    /// Prints the changes since the last call and taps the start button when it is due.
    void afterFrame();

private:
    void watchTransition();
    void watchScreen();
    void tapStartButton(posegame::UIStart& screen);

    engine::World& world_;
    bool transitionShown_ = false;
    engine::Ref<posegame::UIManager> screen_;
    double screenShownAt_ = 0;
    bool tapped_ = false;
};

}  // namespace app
