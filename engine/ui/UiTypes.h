#pragma once
// Registers the ui folder's component types (canvas, rectangles, graphics, buttons, input
// fields, layout groups, scroll views) and their enums with a World's type registry; called
// once at start-up, after registerRenderTypes (a canvas refers to a Camera).

namespace engine {

class TypeRegistry;

void registerUiTypes(TypeRegistry& types);

}  // namespace engine
