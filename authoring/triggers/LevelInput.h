#pragma once
// How the kit's touch triggers find the touch reader they listen to: the InputManager of the
// level they lie in. Without one they warn, naming the component, and listen to nothing.
// Main thread.

#include "engine/core/Component.h"
#include "shell/input/InputManager.h"

namespace posegame {

class LevelInput {
public:
    /// The InputManager of the level `owner` lies in, or nullptr after a warning.
    static InputManager* of(const engine::Component& owner);
};

}  // namespace posegame
