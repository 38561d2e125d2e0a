#pragma once
// Registers the generator base, the layout generators and the orientation transformers with a
// World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGeneratorTypes(engine::TypeRegistry& types);

}  // namespace posegame
