/*
 * Turns queued raw events into one consistent input state per frame. queue rejects bad events at
 * once; beginFrame, hooked to the input phase, runs the sources, clears what lasted one frame,
 * applies the events in order and rebuilds the reported touches. Touch events that would hide a
 * landing or a lift from readers go back in the queue for the next frame. Finger 0 can also drive
 * the mouse, through the same path as real mouse events. The accessors only read the state left by
 * the last beginFrame.
 */
#include "engine/input/Input.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {

namespace {

bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

void checkButton(int button) {
    if (button < 0 || button > 2) {
        throw std::out_of_range(fmt::format("Input: mouse button {} is not 0, 1 or 2", button));
    }
}

// Rejects None and anything from Count up, so the index always fits the key bitsets.
size_t keyIndex(KeyCode key) {
    auto index = static_cast<size_t>(key);
    if (key == KeyCode::None || index >= static_cast<size_t>(KeyCode::Count)) {
        throw std::invalid_argument(fmt::format("Input: {} is not a key", index));
    }
    return index;
}

}  // namespace

Input::Input(World& world) : world_(world) {
    world_.addPhaseHook(FramePhase::Input, [this] { beginFrame(); });
}

// Validates on entry because applyMouse indexes its bitsets unchecked, and because a throw in the
// middle of beginFrame would lose the events already taken from the queue.
void Input::queue(const InputEvent& event) {
    if (event.isTouch() && event.fingerId < 0) {
        throw std::invalid_argument(fmt::format("Input: finger {} is negative", event.fingerId));
    }
    if (event.isMouse()) {
        // checkButton reports out_of_range for the accessors; here a bad button is a bad argument,
        // like the other faults of an event.
        try {
            checkButton(event.button);
        } catch (const std::out_of_range& error) {
            throw std::invalid_argument(error.what());
        }
    }
    if (event.kind == InputEventKind::KeyDown || event.kind == InputEventKind::KeyUp) {
        keyIndex(event.key);
    }
    pending_.push_back(event);
}

void Input::addSource(std::function<void(Input&)> source) {
    sources_.push_back(std::move(source));
}

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range(
            fmt::format("Input::touch: index {} with {} touches", index, touchCount()));
    }
    return reported_[static_cast<size_t>(index)];
}

bool Input::mouseButton(int button) const {
    checkButton(button);
    return mouseHeld_[static_cast<size_t>(button)];
}

bool Input::mouseButtonDown(int button) const {
    checkButton(button);
    return mouseDown_[static_cast<size_t>(button)];
}

bool Input::mouseButtonUp(int button) const {
    checkButton(button);
    return mouseUp_[static_cast<size_t>(button)];
}

bool Input::key(KeyCode key) const {
    return keysHeld_[keyIndex(key)];
}
bool Input::keyDown(KeyCode key) const {
    return keysDown_[keyIndex(key)];
}
bool Input::keyUp(KeyCode key) const {
    return keysUp_[keyIndex(key)];
}

KeyCode Input::requireKey(std::string_view name) {
    if (auto key = keyFromName(name)) {
        return *key;
    }
    throw std::invalid_argument(fmt::format("Input: unknown key name \"{}\"", name));
}

float Input::axis(std::string_view name) const {
    // Two keys for the same side count once, and opposite sides cancel: A with LeftArrow gives -1,
    // A with D gives 0.
    auto digital = [this](KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
        float value = 0;
        if (key(minus1) || key(minus2))
            value -= 1;
        if (key(plus1) || key(plus2))
            value += 1;
        return value;
    };
    if (name == "Horizontal") {
        return digital(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    }
    if (name == "Vertical") {
        return digital(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    }
    // A movement of 30 pixels in the frame reads as 3.
    if (name == "Mouse X")
        return mouseDelta_.x * kMouseAxisSensitivity;
    if (name == "Mouse Y")
        return mouseDelta_.y * kMouseAxisSensitivity;
    if (name == "Mouse ScrollWheel")
        return scrollDelta_;
    throw std::invalid_argument(fmt::format("Input::axis: unknown axis \"{}\"", name));
}

Vec2 Input::screenSize() const {
    return {static_cast<float>(world_.screen().width()),
            static_cast<float>(world_.screen().height())};
}

void Input::beginFrame() {
    // Runs before the queue is taken, so what a source queues is applied in this same frame. A
    // source still sees the previous frame's state.
    for (auto& source : sources_) {
        source(*this);
    }
    resetFrameState();
    // The delta is measured from here to the last position, so it covers all moves of the frame,
    // including those simulated from finger 0.
    Vec2 mouseStart = mousePosition_;
    std::vector<InputEvent> events;
    // Taking the events out first lets the loop put postponed ones into pending_ without meeting
    // them again this frame.
    events.swap(pending_);
    std::vector<int> waitingFingers;
    for (const InputEvent& event : events) {
        if (event.isTouch()) {
            // Once one event of a finger waits, its later ones wait too, or they would overtake
            // it. Down, up, down queued together take three frames: the finger lands, lifts, then
            // lands again. Other fingers are not held up.
            bool waiting = std::find(waitingFingers.begin(), waitingFingers.end(),
                                     event.fingerId) != waitingFingers.end();
            if (waiting || !applyTouch(event)) {
                if (!waiting)
                    waitingFingers.push_back(event.fingerId);
                pending_.push_back(event);
            }
        } else if (event.isMouse()) {
            applyMouse(event.kind, event.button, event.position);
        } else if (event.kind == InputEventKind::Scroll) {
            scrollDelta_ += event.scrollDelta;
        } else if (event.kind == InputEventKind::Text) {
            inputString_ += event.text;
        } else {
            applyKey(event.kind, event.key);
        }
    }
    mouseDelta_ = mousePosition_ - mouseStart;
    buildReported();
}

void Input::resetFrameState() {
    // A lifted touch stays for the frame in which it lifted, so readers can see Ended or
    // Cancelled, and is dropped here at the start of the next.
    std::erase_if(tracked_, [](const TrackedTouch& t) { return isOver(t.touch); });
    for (TrackedTouch& tracked : tracked_) {
        // Fingers still down count as resting until a move arrives; this also ends the Began
        // phase, which lets a postponed lift go through.
        tracked.touch.phase = TouchPhase::Stationary;
        tracked.touch.deltaPosition = Vec2(0);
        tracked.changed = false;
    }
    mouseDown_.reset();
    mouseUp_.reset();
    keysDown_.reset();
    keysUp_.reset();
    scrollDelta_ = 0;
    inputString_.clear();
}

// Returns true for ignored events as well, since they are used up; false only postpones. Hidden
// fingers are tracked like the others, so their moves and lifts are recognised and cause no
// warning.
bool Input::applyTouch(const InputEvent& event) {
    TrackedTouch* tracked = findTracked(event.fingerId);
    if (event.kind == InputEventKind::TouchDown) {
        if (tracked) {
            if (tracked->changed && isOver(tracked->touch)) {
                return false;  // it lifted this frame: land again in the next one
            }
            Log::warning(
                fmt::format("Input: finger {} landed while already down; the landing is ignored",
                            event.fingerId));
            return true;
        }
        bool liftedThisFrame = false;
        // With multi-touch off, a finger landing beside a held one is hidden. If the other finger
        // has just lifted, the landing waits instead, so that the single reported slot shows the
        // lift first.
        bool hidden = !multiTouchEnabled_ && otherFingerReported(event.fingerId, &liftedThisFrame);
        if (!multiTouchEnabled_ && !hidden && liftedThisFrame) {
            return false;  // the reported finger lifts this frame: this one is reported next
        }
        landFinger(event, hidden);
        return true;
    }
    // Covers fingers never seen landing and those already lifted this frame.
    if (!tracked || isOver(tracked->touch)) {
        Log::warning(fmt::format("Input: {} for finger {}, which is not down; ignored",
                                 inputEventKindName(event.kind), event.fingerId));
        return true;
    }
    if (event.kind == InputEventKind::TouchMove) {
        moveFinger(*tracked, event.position);
        simulateMouse(*tracked, event.kind);
        return true;
    }
    // Lifting now would overwrite Began before any reader saw it. A move in between does not
    // matter, as moveFinger leaves Began in place.
    if (tracked->touch.phase == TouchPhase::Began) {
        return false;  // landed this frame: it lifts in the next one
    }
    liftFinger(*tracked, event);
    return true;
}

void Input::landFinger(const InputEvent& event, bool hidden) {
    Touch touch;
    touch.fingerId = event.fingerId;
    touch.position = event.position;
    touch.phase = TouchPhase::Began;
    double now = world_.time().unscaledTime();
    // After a lift at 10.0 s with tap count 1, a landing 20 pixels away at 10.3 s counts 2, while
    // one at 10.6 s starts again at 1. The initial lift time lies so far back that the first
    // landing counts 1.
    bool quick = now - lastLift_.time <= kMultiTapSeconds &&
                 glm::distance(event.position, lastLift_.position) <= kMultiTapDistance;
    touch.tapCount = quick ? lastLift_.tapCount + 1 : 1;
    tracked_.push_back(TrackedTouch{touch, hidden, true});
    simulateMouse(tracked_.back(), event.kind);
}

// Adds up the moves of one frame: from x 10 to 15 and then 12 leaves a delta of 2. The phase
// changes only from Stationary, so a finger that landed this frame stays Began.
void Input::moveFinger(TrackedTouch& tracked, Vec2 position) {
    Touch& touch = tracked.touch;
    if (position == touch.position) {
        return;
    }
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) {
        touch.phase = TouchPhase::Moved;
    }
}

void Input::liftFinger(TrackedTouch& tracked, const InputEvent& event) {
    // Comes before the phase is set, so the last stretch enters the delta and its Moved phase is
    // then overwritten.
    moveFinger(tracked, event.position);
    bool ended = event.kind == InputEventKind::TouchUp;
    tracked.touch.phase = ended ? TouchPhase::Ended : TouchPhase::Cancelled;
    tracked.changed = true;
    // A cancelled or hidden touch is no tap, so it leaves the record for multi-tap counting as it
    // was.
    if (ended && !tracked.hidden) {
        lastLift_ = LastLift{world_.time().unscaledTime(), event.position, tracked.touch.tapCount};
    }
    simulateMouse(tracked, event.kind);
}

// A cancelled touch also becomes MouseUp; otherwise button 0 would stay held after the finger is
// gone.
void Input::simulateMouse(const TrackedTouch& tracked, InputEventKind kind) {
    if (!simulateMouse_ || tracked.hidden || tracked.touch.fingerId != 0) {
        return;
    }
    InputEventKind mouseKind = kind == InputEventKind::TouchDown   ? InputEventKind::MouseDown
                               : kind == InputEventKind::TouchMove ? InputEventKind::MouseMove
                                                                   : InputEventKind::MouseUp;
    applyMouse(mouseKind, 0, tracked.touch.position);
}

// Down and up are marked only when the held state changes, so a repeated press has no effect. A
// press and release in one frame leave both marks set and held false. A move only updates the
// position.
void Input::applyMouse(InputEventKind kind, int button, Vec2 position) {
    mousePosition_ = position;
    auto index = static_cast<size_t>(button);
    if (kind == InputEventKind::MouseDown && !mouseHeld_[index]) {
        mouseHeld_[index] = true;
        mouseDown_[index] = true;
    } else if (kind == InputEventKind::MouseUp && mouseHeld_[index]) {
        mouseHeld_[index] = false;
        mouseUp_[index] = true;
    }
}

// Works like applyMouse: repeated KeyDown events for a held key do not mark it as pressed again.
void Input::applyKey(InputEventKind kind, KeyCode key) {
    size_t index = keyIndex(key);
    if (kind == InputEventKind::KeyDown && !keysHeld_[index]) {
        keysHeld_[index] = true;
        keysDown_[index] = true;
    } else if (kind == InputEventKind::KeyUp && keysHeld_[index]) {
        keysHeld_[index] = false;
        keysUp_[index] = true;
    }
}

// The pointer goes into tracked_, so it holds only until a touch is added or erased.
Input::TrackedTouch* Input::findTracked(int fingerId) {
    for (TrackedTouch& tracked : tracked_) {
        if (tracked.touch.fingerId == fingerId) {
            return &tracked;
        }
    }
    return nullptr;
}

// Looks at visible fingers other than this one. It only ever sets liftedThisFrame to true, so the
// caller must start it at false.
bool Input::otherFingerReported(int fingerId, bool* liftedThisFrame) const {
    bool held = false;
    for (const TrackedTouch& tracked : tracked_) {
        if (tracked.touch.fingerId == fingerId || tracked.hidden)
            continue;
        if (isOver(tracked.touch)) {
            *liftedThisFrame = true;
        } else {
            held = true;
        }
    }
    return held;
}

// tracked_ is in landing order, and so is the result. With multi-touch off, only the first visible
// finger is reported. A hidden finger stays hidden until it lifts, even after the reported one has
// gone.
void Input::buildReported() {
    reported_.clear();
    for (const TrackedTouch& tracked : tracked_) {
        if (tracked.hidden)
            continue;
        reported_.push_back(tracked.touch);
        if (!multiTouchEnabled_)
            break;
    }
}

}  // namespace engine
