/*
 * Builds the whole switching schedule once, at start, as alternating waits and callbacks in one
 * tween sequence. The targets, states and `loop` are read only then, so changing them later does
 * not alter the sequence already built.
 */
#include "authoring/timed/SequenceToggle.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

namespace posegame {

size_t SequenceToggle::switchCount() const {
    // Keeps every index in start() valid for all three lists: sizes 3, 2 and 3 give 2, and the
    // third component is never switched.
    size_t count = std::min({components.size(), enabledState.size(), delays.size()});
    if (count != components.size() || count != enabledState.size() || count != delays.size()) {
        engine::Log::warning(
            "SequenceToggle on '" + name() + "' has " + std::to_string(components.size()) +
            " components, " + std::to_string(enabledState.size()) + " enabled states and " +
            std::to_string(delays.size()) + " delays; playing the first " + std::to_string(count));
    }
    return count;
}

void SequenceToggle::start() {
    engine::Sequence sequence = world().service<engine::TweenManager>().sequence();
    size_t count = switchCount();
    for (size_t i = 0; i < count; ++i) {
        engine::Ref<engine::Component> target = components[i];
        bool enabled = enabledState[i] != 0;
        // The waits add up: delays of 1 and 2 switch the first component after 1 s and the second
        // after 3 s. The callback copies its target and state because it runs after these locals
        // are gone.
        sequence.appendInterval(delays[i]).appendCallback(
            [target, enabled] { ComponentSwitch::setEnabled(target, enabled); });
    }
    sequence.setTarget(engine::Ref<engine::Object>(&sceneObject()));
    if (loop) {
        // A repeat applies the same states again and inverts nothing, so a component blinks only
        // when it is listed twice, once with each state.
        sequence.setLoops(-1);
    }
}

void SequenceToggle::describe(engine::TypeBuilder<SequenceToggle>& type) {
    using T = SequenceToggle;
    type.field("components", &T::components)
        .field("enabledState", &T::enabledState)
        .field("delays", &T::delays)
        .field("loop", &T::loop);
}

}  // namespace posegame
