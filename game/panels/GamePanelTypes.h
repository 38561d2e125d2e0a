#pragma once
// Registers the publisher overlay's panels that need the controller.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGamePanelTypes(engine::TypeRegistry& types);

}  // namespace posegame
