/*
 * Binds each prop class to the name string it is registered under, one add call per class, so a
 * new prop needs its own line here.
 */
#include "authoring/props/KitPropTypes.h"

#include "authoring/props/BouncyObstacle.h"
#include "authoring/props/CerealBox.h"
#include "authoring/props/HoolaHoop.h"
#include "authoring/props/PerpetuallyMovingObjects.h"
#include "authoring/props/Pimple.h"
#include "authoring/props/Wall.h"
#include "authoring/props/WeddingVeil.h"
#include "authoring/props/WheelController.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerKitPropTypes(engine::TypeRegistry& types) {
    types.add<CerealBox>("CerealBox");
    types.add<Pimple>("Pimple");
    types.add<HoolaHoop>("HoolaHoop");
    types.add<WheelController>("WheelController");
    types.add<Wall>("Wall");
    types.add<BouncyObstacle>("BouncyObstacle");
    // Generator, the base class of WeddingVeil, is named along with the veil; the other props are
    // added without one.
    types.add<WeddingVeil, Generator>("WeddingVeil");
    types.add<PerpetuallyMovingObjects>("PerpetuallyMovingObjects");
}

}  // namespace posegame
