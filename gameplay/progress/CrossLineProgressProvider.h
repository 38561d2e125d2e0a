#pragma once
// Progress of "move the object across a line": the signed distance to the target point's
// coordinate on one axis over the start distance, 0 once beyond. Readings are computed at the
// end of a frame in which somebody asked, so a caller gets the value of the previous such
// frame; the start distance is taken at the end of the fourth frame (until then 1). Main thread.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class CrossLineProgressProvider : public ProgressProvider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    engine::Ref<engine::Transform> targetPoint;
    /// The line is crossed when the moved coordinate grows beyond it (else: falls below it).
    bool mustBeGreaterThan = false;
    engine::Ref<engine::Transform> movedObject;
    Axis axis = Axis::X;
    float threshold = 0;
    /// Signed start distance: threshold - the moved coordinate.
    float originalDistanceBetweenMovedObjectAndTargetAxisPoint = 0;
    float lastProgress = 1;
    bool initialized = false;

    void start() override;
    /// The last computed value; asks for a new one at the end of this frame.
    float getProgress() override;

    static void describe(engine::TypeBuilder<CrossLineProgressProvider>& type);

private:
    float coordinate(const engine::Ref<engine::Transform>& source) const;
    engine::Routine measureStartDistance();
    engine::Routine evaluateAtEndOfFrame();
    void evaluate();

    int evaluationFrame_ = -1;  // the frame whose end-of-frame evaluation is already asked for
};

}  // namespace posegame
