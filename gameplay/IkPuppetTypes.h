#pragma once
// Registers the IK and puppet scene actions and the puppet start-up rule with a World's type
// registry. Needs the ik and puppet folders' enums and types registered first
// (engine::registerIkTypes, engine::registerPuppetTypes), and comes before any type derived
// from SyncTransforms. Called once at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerIkPuppetTypes(engine::TypeRegistry& types);

}  // namespace posegame
