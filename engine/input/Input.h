#pragma once
// The input service of one World: touches, mouse, keys and named axes as they stand in the
// current frame. Devices and ScriptedInput hand it raw events; the frame's state is built from
// them in FramePhase::Input, so every reader sees the same state for the rest of the frame.

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input : public WorldService {
public:
    /// A touch that lands within this time (unscaled seconds) and distance (pixels) of the
    /// previous finger's lift counts one tap more than it.
    static constexpr float kMultiTapSeconds = 0.5f;
    static constexpr float kMultiTapDistance = 50.0f;
    /// "Mouse X" and "Mouse Y" are the mouse movement of the frame in pixels times this.
    static constexpr float kMouseAxisSensitivity = 0.1f;

    explicit Input(World& world);

    /// Queues a raw event; it takes effect in the next FramePhase::Input. Throws
    /// std::invalid_argument for a negative finger, a mouse button outside 0..2 or KeyCode::None.
    void queue(const InputEvent& event);
    /// Calls `source` at the start of every FramePhase::Input, before the queued events are
    /// applied, so a driver can queue the events due in that frame. Lives as long as the World.
    void addSource(std::function<void(Input&)> source);

    /// The fingers on the screen this frame, in the order they landed. With multi-touch off
    /// this holds at most one: the finger that landed while no other was reported.
    const std::vector<Touch>& touches() const { return reported_; }
    int touchCount() const { return static_cast<int>(reported_.size()); }
    /// Throws std::out_of_range for an index outside touches().
    const Touch& touch(int index) const;

    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    /// Off: a finger landing while another is reported is ignored until it lifts.
    void setMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    bool simulateMouseWithTouches() const { return simulateMouse_; }
    /// On: finger 0 presses and moves mouse button 0 as it lands, moves and lifts.
    void setSimulateMouseWithTouches(bool simulate) { simulateMouse_ = simulate; }

    /// Button 0 primary, 1 secondary, 2 middle; other buttons throw std::out_of_range.
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    /// Screen pixels, origin bottom left.
    Vec2 mousePosition() const { return mousePosition_; }
    /// Movement of the mouse this frame, in pixels.
    Vec2 mouseDelta() const { return mouseDelta_; }

    /// Held now; went down this frame; went up this frame.
    bool key(KeyCode key) const;
    bool keyDown(KeyCode key) const;
    bool keyUp(KeyCode key) const;
    /// The same by key name ("space", "k", "left shift"); an unknown name throws
    /// std::invalid_argument.
    bool key(std::string_view name) const { return key(requireKey(name)); }
    bool keyDown(std::string_view name) const { return keyDown(requireKey(name)); }
    bool keyUp(std::string_view name) const { return keyUp(requireKey(name)); }
    /// Characters typed this frame (UTF-8).
    const std::string& inputString() const { return inputString_; }

    /// "Horizontal" (left/a -1, right/d +1), "Vertical" (down/s -1, up/w +1), "Mouse X",
    /// "Mouse Y" (see kMouseAxisSensitivity) and "Mouse ScrollWheel" (the frame's scroll).
    /// Digital axes take their value at once, without smoothing. An unknown name throws
    /// std::invalid_argument.
    float axis(std::string_view name) const;

    /// The World's screen size in pixels.
    Vec2 screenSize() const;

private:
    struct TrackedTouch {
        Touch touch;
        bool hidden = false;   // landed while multi-touch was off and another finger reported
        bool changed = false;  // landed or lifted this frame
    };
    struct LastLift {
        double time = -1e9;
        Vec2 position{0};
        int tapCount = 0;
    };
    using KeyBits = std::bitset<static_cast<size_t>(KeyCode::Count)>;

    static KeyCode requireKey(std::string_view name);
    void beginFrame();
    void resetFrameState();
    /// False when the event must wait for the next frame (a finger lands and lifts at most
    /// once per frame).
    bool applyTouch(const InputEvent& event);
    void landFinger(const InputEvent& event, bool hidden);
    void moveFinger(TrackedTouch& tracked, Vec2 position);
    void liftFinger(TrackedTouch& tracked, const InputEvent& event);
    void simulateMouse(const TrackedTouch& tracked, InputEventKind kind);
    void applyMouse(InputEventKind kind, int button, Vec2 position);
    void applyKey(InputEventKind kind, KeyCode key);
    TrackedTouch* findTracked(int fingerId);
    bool otherFingerReported(int fingerId, bool* liftedThisFrame) const;
    void buildReported();

    World& world_;
    std::vector<std::function<void(Input&)>> sources_;
    std::vector<InputEvent> pending_;
    std::vector<TrackedTouch> tracked_;
    std::vector<Touch> reported_;
    LastLift lastLift_;
    bool multiTouchEnabled_ = true;
    bool simulateMouse_ = true;

    std::bitset<3> mouseHeld_, mouseDown_, mouseUp_;
    Vec2 mousePosition_{0};
    Vec2 mouseDelta_{0};
    float scrollDelta_ = 0;
    KeyBits keysHeld_, keysDown_, keysUp_;
    std::string inputString_;
};

}  // namespace engine
