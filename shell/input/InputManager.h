#pragma once
// A level's touch reader: each frame (update phase) it reads the engine's touches and tells
// its listeners when the finger goes down or up and where and how far it moved on screen
// (pixels).
// Lives with its level, which finds it below its root when it is created. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/Touch.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class InputManager : public engine::Behaviour {
public:
    /// Screen pixels: the last known touch position and where the current touch began.
    engine::Vec2 endTouch{0};
    engine::Vec2 startTouch{0};
    bool touchDown = false;
    // Game time in seconds: when touchDown last changed, of the last reported move, and of
    // the last touch event of any kind.
    float touchToggledTimestamp = 0;
    float touchMovedTimestamp = 0;
    float touchTimestamp = 0;
    /// New touches are accepted.
    bool inputEnabled = true;
    /// Screen-space moves: (pixels since the last known position, the new position).
    engine::Signal<engine::Vec2, engine::Vec2> touchMovementListeners;
    /// The finger went down (true) or up (false), and endTouch at that moment.
    engine::Signal<bool, engine::Vec2> touchToggleListeners;
    /// Every touch of the frame is read, not only the first; set by the controller that loads
    /// the level before the level's first frame.
    bool supportMultiTouch = false;

    void update() override;

    /// One touch of phase `phase` at `position` (screen pixels). An ended or cancelled touch
    /// releases; moves under 1e-5 pixels are dropped.
    void handleTouch(int fingerId, engine::Vec2 position, engine::TouchPhase phase);
    /// Stores the state and tells the toggle listeners, only when it changes.
    void setTouchDown(bool down);
    /// endTouch over the screen size: 0..1 across the screen.
    engine::Vec2 getTouchPositionRatio() const;

    static void describe(engine::TypeBuilder<InputManager>& type);

private:
    float now() const;
};

}  // namespace posegame
