/*
 * Adds the two input components to the type registry, each under the name given as text.
 */
#include "shell/input/InputTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/input/InputManager.h"
#include "shell/input/PointerListener.h"

namespace posegame {

void registerInputTypes(engine::TypeRegistry& types) {
    types.add<InputManager>("InputManager");
    types.add<PointerListener>("PointerListener");
}

}  // namespace posegame
