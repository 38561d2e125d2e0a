#pragma once
// Registers the per-frame motion components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerMotionTypes(engine::TypeRegistry& types);

}  // namespace posegame
