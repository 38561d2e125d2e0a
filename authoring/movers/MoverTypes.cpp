/*
 * Makes the mover components known to a type registry under fixed names.
 */
#include "authoring/movers/MoverTypes.h"

#include "authoring/movers/MoveBy.h"
#include "authoring/movers/MovePitchTo.h"
#include "authoring/movers/MoveTo.h"
#include "authoring/movers/MoveYawBy.h"
#include "authoring/movers/MoveYawTo.h"
#include "authoring/movers/RotateBy.h"
#include "authoring/movers/RotateTo.h"
#include "authoring/movers/RotateToFaceTarget.h"
#include "authoring/movers/ScaleTo.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

// Each name is a string of its own, so renaming a class leaves its registered name unchanged
// unless the string is edited too. A new mover needs its header included above and a line here.
void registerMoverTypes(engine::TypeRegistry& types) {
    types.add<MoveTo>("MoveTo");
    types.add<MoveBy>("MoveBy");
    types.add<RotateBy>("RotateBy");
    types.add<RotateTo>("RotateTo");
    types.add<RotateToFaceTarget>("RotateToFaceTarget");
    types.add<ScaleTo>("ScaleTo");
    types.add<MovePitchTo>("MovePitchTo");
    types.add<MoveYawTo>("MoveYawTo");
    types.add<MoveYawBy>("MoveYawBy");
}

}  // namespace posegame
