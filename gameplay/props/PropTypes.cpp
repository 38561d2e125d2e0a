/*
 * Makes the crate prop known to a type registry under the name "Crate".
 */
#include "gameplay/props/PropTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/props/Crate.h"

namespace posegame {

void registerPropTypes(engine::TypeRegistry& types) {
    types.add<Crate>("Crate");
}

}  // namespace posegame
