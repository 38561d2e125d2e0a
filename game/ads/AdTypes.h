#pragma once
// Registers the Western ad manager and the ad screens that need the controller.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAdTypes(engine::TypeRegistry& types);

}  // namespace posegame
