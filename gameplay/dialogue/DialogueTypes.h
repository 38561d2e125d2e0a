#pragma once
// Registers the dialogue steps, the bubble requesters and the level messages with a World's
// type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerDialogueTypes(engine::TypeRegistry& types);

}  // namespace posegame
