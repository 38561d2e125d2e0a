/*
 * Looks up the touch reader through the owner's level; a missing level and a level without a
 * reader end alike, in a warning and nullptr, which callers must check.
 */
#include "authoring/triggers/LevelInput.h"

#include "engine/log/Log.h"
#include "shell/level/Level.h"

#include <string>

namespace posegame {

InputManager* LevelInput::of(const engine::Component& owner) {
    Level* level = Level::of(owner);
    InputManager* input = level ? level->inputManager.get() : nullptr;
    if (!input) {
        engine::Log::warning(std::string(owner.typeName()) + " on '" + owner.name() +
                             "' lies in no level with a touch input; it hears no touches");
    }
    return input;
}

}  // namespace posegame
