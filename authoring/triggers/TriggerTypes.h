#pragma once
// Registers the event triggers with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerTriggerTypes(engine::TypeRegistry& types);

}  // namespace posegame
