/*
 * Feeds a script's events into Input as they fall due and keeps track of what those events leave
 * held down. The constructor registers feed as an input source; play and stop set the script and
 * the position that feed advances through. feed notes each event in held_ through track before
 * queueing it, and play and stop use that list to release whatever is still down.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// The same finger, mouse button or key.
bool sameControl(const InputEvent& a, const InputEvent& b) {
    // Finger 0 and mouse button 0 must not match, so the device is compared as well as the number.
    if (a.isTouch() || b.isTouch()) {
        return a.isTouch() && b.isTouch() && a.fingerId == b.fingerId;
    }
    if (a.isMouse() || b.isMouse()) {
        return a.isMouse() && b.isMouse() && a.button == b.button;
    }
    return a.key == b.key;
}

}  // namespace

ScriptedInput::ScriptedInput(World& world) : world_(world) {
    // The source captures this, so the object must stay in place for as long as Input can call it.
    world_.service<Input>().addSource([this](Input& input) { feed(input); });
}

void ScriptedInput::play(InputScript script) {
    releaseHeld();
    script_ = std::move(script);
    next_ = 0;
    framesPlayed_ = 0;
    startTime_ = world_.time().unscaledTime();
}

void ScriptedInput::stop() {
    releaseHeld();
    script_.reset();
    next_ = 0;
}

void ScriptedInput::feed(Input& input) {
    if (!isPlaying()) {
        return;
    }
    ++framesPlayed_;
    // The first feed after play gives 1, matching frame 1. In seconds, the small margin covers
    // rounding: with 0.4999995 elapsed, an event at 0.5 is already due.
    double now = script_->clock() == InputScript::Clock::Frames
                     ? framesPlayed_
                     : world_.time().unscaledTime() - startTime_ + 1e-6;
    const auto& entries = script_->entries();
    while (next_ < entries.size() && entries[next_].at <= now) {
        const InputEvent& event = entries[next_++].event;
        track(event);
        input.queue(event);
    }
}

void ScriptedInput::track(const InputEvent& event) {
    if (event.kind == InputEventKind::MouseMove || event.kind == InputEventKind::Scroll ||
        event.kind == InputEventKind::Text) {
        return;
    }
    // Removing the old entry first keeps one per control; a TouchMove then stores its newer
    // position, which releaseHeld uses for the cancel.
    std::erase_if(held_, [&](const InputEvent& h) { return sameControl(h, event); });
    bool holds = event.kind == InputEventKind::TouchDown ||
                 event.kind == InputEventKind::TouchMove ||
                 event.kind == InputEventKind::MouseDown || event.kind == InputEventKind::KeyDown;
    if (holds) {
        held_.push_back(event);
    }
}

void ScriptedInput::releaseHeld() {
    Input& input = world_.service<Input>();
    for (const InputEvent& event : held_) {
        if (event.isTouch()) {
            input.queue(
                InputEvent::touch(InputEventKind::TouchCancel, event.fingerId, event.position));
        } else if (event.isMouse()) {
            input.queue(InputEvent::mouse(InputEventKind::MouseUp, event.button, event.position));
        } else {
            input.queue(InputEvent::keyEvent(InputEventKind::KeyUp, event.key));
        }
    }
    held_.clear();
}

}  // namespace engine
