/*
 * Adds the three touch-input component types to the registry it is given, each under its class
 * name and without a base type.
 */
#include "shell/ShellInputTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/InputManager.h"
#include "shell/PointerListener.h"
#include "shell/TouchPlane.h"

namespace posegame {

void registerShellInputTypes(engine::TypeRegistry& types) {
    types.add<InputManager>("InputManager");
    types.add<TouchPlane>("TouchPlane");
    types.add<PointerListener>("PointerListener");
}

}  // namespace posegame
