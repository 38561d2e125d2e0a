#pragma once
// Marks a prop that SnapToPathGenerator places on its nearest path; a prop below another
// snappable moves with that one instead. Main thread, when the level is generated.

#include "authoring/paths/SnapToPathGenerator.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PathSnappable : public engine::Component {
public:
    bool enableSnapping = true;

    /// With `enableSnapping`: puts the object on `orientation` as the generator's switches
    /// and variances say.
    virtual void snapToPath(const SnapToPathGenerator& generator,
                            const SnapToPathGenerator::PathOrientation& orientation);

    static void describe(engine::TypeBuilder<PathSnappable>& type);
};

}  // namespace posegame
