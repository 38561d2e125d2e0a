#pragma once
// Registers every type of the publisher layer, its adapter and the analytics sinks, each
// subfolder's types beside its files, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPublisherTypes(engine::TypeRegistry& types);

}  // namespace posegame
