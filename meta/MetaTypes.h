#pragma once
// Registers the meta folder's component types with a World's type registry, bases before
// derived; called once at start-up, after the shell's types.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerMetaTypes(engine::TypeRegistry& types);

}  // namespace posegame
