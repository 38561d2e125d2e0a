/*
 * Reduces a frame's touches to one down or up state, a last position and the moves between
 * positions. update hands each touch to handleTouch, which keeps endTouch current and leaves state
 * changes to setTouchDown. All touches share this state, whatever their finger.
 */
#include "shell/input/InputManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <vector>

namespace posegame {

namespace {

/// Squared length in pixels below which a move is dropped (a move of 1e-5 px).
constexpr float kMinimumSquaredMove = 1e-10f;

}  // namespace

void InputManager::update() {
    // A copy: listeners may do anything, the touch list of the frame stays as read.
    std::vector<engine::Touch> touches = world().service<engine::Input>().touches();
    if (touches.empty()) {
        return;
    }
    if (!supportMultiTouch) {
        // The list is not empty here, so this can only shorten it.
        touches.resize(1);
    }
    for (const engine::Touch& touch : touches) {
        handleTouch(touch.fingerId, touch.position, touch.phase);
    }
}

void InputManager::handleTouch(int fingerId, engine::Vec2 position, engine::TouchPhase phase) {
    using engine::TouchPhase;
    touchTimestamp = now();
    if (phase == TouchPhase::Began) {
        // Blocks new presses only; a press already under way can still move and be released.
        if (!inputEnabled) {
            return;
        }
        startTouch = position;
        endTouch = position;
        setTouchDown(true);
    }
    // Drops the moves and the release of a touch whose start was refused.
    if (!touchDown) {
        return;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        endTouch = position;
        setTouchDown(false);
        return;
    }
    if (phase == TouchPhase::Moved) {
        engine::Vec2 delta = position - endTouch;
        // Updated even when the move is too small to report, so tiny moves don't add up.
        endTouch = position;
        if (glm::dot(delta, delta) >= kMinimumSquaredMove) {
            touchMovedTimestamp = touchTimestamp;
            touchMovementListeners.emit(delta, endTouch);
        }
    }
}

void InputManager::setTouchDown(bool down) {
    if (down == touchDown) {
        return;
    }
    // Stored before the listeners run, so they see the new state, and a repeated call with the
    // same value ends at once. The timestamp follows them, so during the call they still read the
    // previous toggle's time.
    touchDown = down;
    touchToggleListeners.emit(down, endTouch);
    touchToggledTimestamp = now();
}

engine::Vec2 InputManager::getTouchPositionRatio() const {
    const engine::Screen& screen = world().screen();
    return endTouch /
           engine::Vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
}

float InputManager::now() const {
    return static_cast<float>(time().time());
}

void InputManager::describe(engine::TypeBuilder<InputManager>& type) {
    type.field("endTouch", &InputManager::endTouch)
        .field("startTouch", &InputManager::startTouch)
        .field("touchDown", &InputManager::touchDown)
        .field("touchToggledTimestamp", &InputManager::touchToggledTimestamp)
        .field("touchMovedTimestamp", &InputManager::touchMovedTimestamp)
        .field("touchTimestamp", &InputManager::touchTimestamp)
        .field("inputEnabled", &InputManager::inputEnabled)
        .field("supportMultiTouch", &InputManager::supportMultiTouch);
    type.method("setTouchDown", &InputManager::setTouchDown);
}

}  // namespace posegame
