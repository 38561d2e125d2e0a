#pragma once
// Registers the shell folder's component types with a World's type registry, bases before
// derived; called once at start-up, before the publisher's and the meta folder's types.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerShellTypes(engine::TypeRegistry& types);

}  // namespace posegame
