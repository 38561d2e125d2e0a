/*
 * Makes the path components and the snapping generator known to a type registry.
 */
#include "authoring/paths/PathFollowerTypes.h"

#include "authoring/paths/MoveConstantlyAlongPath.h"
#include "authoring/paths/PathFollower.h"
#include "authoring/paths/PathSnappable.h"
#include "authoring/paths/RollercoasterPath.h"
#include "authoring/paths/SnapToClosestPathPoint.h"
#include "authoring/paths/SnapToPathGenerator.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

// The second template argument names the base type. PathFollower is added before the two types
// that build on it; keep that order when adding further followers.
void registerPathFollowerTypes(engine::TypeRegistry& types) {
    types.add<SnapToPathGenerator, Generator>("SnapToPathGenerator");
    types.add<PathSnappable>("PathSnappable");
    types.add<PathFollower>("PathFollower");
    types.add<SnapToClosestPathPoint, PathFollower>("SnapToClosestPathPoint");
    types.add<MoveConstantlyAlongPath, PathFollower>("MoveConstantlyAlongPath");
    types.add<RollercoasterPath>("RollercoasterPath");
}

}  // namespace posegame
