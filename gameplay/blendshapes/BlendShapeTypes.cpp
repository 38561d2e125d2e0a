/*
 * Adds the five blend-shape components to the registry, each under its class name, and keeps no
 * state.
 */
#include "gameplay/blendshapes/BlendShapeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/blendshapes/BlendShapeModel.h"
#include "gameplay/blendshapes/BlendShapeSavedState.h"
#include "gameplay/blendshapes/BlendShapeSaver.h"
#include "gameplay/blendshapes/SetBlendShapeValue.h"

namespace posegame {

void registerBlendShapeTypes(engine::TypeRegistry& types) {
    types.add<BlendShapeMap>("BlendShapeMap");
    types.add<BlendShapeModel>("BlendShapeModel");
    types.add<BlendShapeSavedState>("BlendShapeSavedState");
    // Names Generator as its base, so the shell's types have to be registered before this function
    // is called.
    types.add<BlendShapeSaver, Generator>("BlendShapeSaver");
    types.add<SetBlendShapeValue>("SetBlendShapeValue");
}

}  // namespace posegame
