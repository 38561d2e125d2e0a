/*
 * Adds the road components to the registry under the names given here.
 */
#include "authoring/roads/RoadTypes.h"

#include "authoring/roads/CurvedRoadMeshCreator.h"
#include "authoring/roads/PathCreatorHolder.h"
#include "authoring/roads/RoadMeshCreator.h"
#include "authoring/roads/RoadSurfaceDefinition.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerRoadTypes(engine::TypeRegistry& types) {
    types.add<RoadSurfaceDefinition>("RoadSurfaceDefinition");
    types.add<PathCreatorHolder>("PathCreatorHolder");
    types.add<CurvedRoadMeshCreator, engine::PathSceneTool>("CurvedRoadMeshCreator");
    // Stays after the line above, which adds its base; its own describe is empty.
    types.add<RoadMeshCreator, CurvedRoadMeshCreator>("RoadMeshCreator");
}

}  // namespace posegame
