#pragma once
// Registers the developer tools: the consoles, the screenshot recorder and the leftovers.

#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerDevToolsTypes(engine::TypeRegistry& types);

}  // namespace posegame
