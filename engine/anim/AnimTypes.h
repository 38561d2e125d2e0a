#pragma once
// Registers the anim folder's component types (Animator, Animation) with a World's
// type registry; called once at start-up.

namespace engine {

class TypeRegistry;

void registerAnimTypes(TypeRegistry& types);

}  // namespace engine
