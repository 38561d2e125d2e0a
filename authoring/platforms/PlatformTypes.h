#pragma once
// Registers the random platform level tools and the run-time platform.

#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerPlatformTypes(engine::TypeRegistry& types);

}  // namespace posegame
