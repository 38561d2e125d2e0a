#pragma once
// Registers the VIP reward track and reward screens with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerRewardTypes(engine::TypeRegistry& types);

}  // namespace posegame
