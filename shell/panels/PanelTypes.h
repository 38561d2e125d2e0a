#pragma once
// Registers the publisher overlay's panels that need shell types.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPanelTypes(engine::TypeRegistry& types);

}  // namespace posegame
