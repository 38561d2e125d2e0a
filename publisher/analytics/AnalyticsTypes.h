#pragma once
// Registers the analytics sinks with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAnalyticsTypes(engine::TypeRegistry& types);

}  // namespace posegame
