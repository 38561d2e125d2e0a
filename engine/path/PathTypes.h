#pragma once
// Registers the path folder's enums and component types (PathCreator, PathSceneTool) with a
// World's type registry; called once at start-up.

namespace engine {

class TypeRegistry;

void registerPathTypes(TypeRegistry& types);

}  // namespace engine
