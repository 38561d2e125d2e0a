#pragma once
// Registers sounds and haptics with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerFeedbackTypes(engine::TypeRegistry& types);

}  // namespace posegame
