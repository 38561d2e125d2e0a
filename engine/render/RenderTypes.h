#pragma once
// Registers the render folder's component types (cameras, lights, mesh filters and renderers)
// and the LightType enum with a World's type registry; called once at start-up.

namespace engine {

class TypeRegistry;

void registerRenderTypes(TypeRegistry& types);

}  // namespace engine
