/*
 * Adds both component types to the given registry, each under its own fixed name.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerAnimTypes(TypeRegistry& types) {
    types.add<Animator>("Animator");
    types.add<Animation>("Animation");
}

}  // namespace engine
