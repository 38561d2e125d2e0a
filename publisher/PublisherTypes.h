#pragma once
// Registers the publisher folder's component types with a World's type registry, bases
// before derived; called once at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPublisherTypes(engine::TypeRegistry& types);

}  // namespace posegame
