#pragma once
// Progress of "reach either end of the path": 1 everywhere more than progressionPathDistance
// from both ends, falling to 0 at each end, measured as the moved object's closest distance
// along the path. The vertex path is taken when the component is created. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "engine/path/VertexPath.h"
#include "gameplay/progress/ProgressProvider.h"

#include <memory>

namespace posegame {

class PathProgressProvider : public ProgressProvider {
public:
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Ref<engine::Transform> movedObject;
    /// Distance from each end over which the progress falls from 1 to 0.
    float progressionPathDistance = 0;
    std::shared_ptr<const engine::VertexPath> path;
    float pathLength = 0;

    /// Creation hook: takes the creator's vertex path.
    void awake() override;
    /// 1 without a path or a moved object.
    float getProgress() override;

    static void describe(engine::TypeBuilder<PathProgressProvider>& type) {
        type.field("pathCreator", &PathProgressProvider::pathCreator)
            .field("movedObject", &PathProgressProvider::movedObject)
            .field("progressionPathDistance", &PathProgressProvider::progressionPathDistance)
            .field("pathLength", &PathProgressProvider::pathLength);
    }
};

}  // namespace posegame
