#pragma once
// Settings of a pose level built from two animator poses (the original pose the player starts
// from, the target pose to reach) and template guide points per effector type. It generates
// only in a running game: a World that has stepped at least one frame ("play mode"); the tools
// run it there. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ik/EffectorType.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/generators/Generator.h"

#include <string>
#include <vector>

namespace posegame {

class IKGuidePoint;

class PoseLevelGenerator : public Generator {
public:
    std::vector<engine::Ref<IKGuidePoint>> templateGuidePoints;
    /// Where in the original pose's clip (0..1) the player starts.
    float originalPoseNormalizedTime = 0;
    /// Animator state names.
    std::string originalPose;
    std::string targetPose;
    std::vector<engine::EffectorType> types;
    engine::Vec3 originalPositionOffset{0};
    bool fadeOutIKOnCompletion = true;
    bool fadeOrientation = false;

    /// In play mode starts the generation routine (which waits one frame); otherwise logs an
    /// error and does nothing.
    void generate() override;
    /// Freezes `machine` on `poseName` (layer 0): with a positive `normalizedTime` plays it
    /// from 0 and steps it there (missed frames supplemented), logging the time reached;
    /// otherwise jumps there directly. The machine's speed is 0 afterwards.
    static void setAnimatorPose(engine::Animator& machine, const std::string& poseName,
                                float normalizedTime);

    static void describe(engine::TypeBuilder<PoseLevelGenerator>& type);

private:
    /// The generator lives in a World that has stepped at least one frame.
    bool isInPlayMode() const;
    engine::Routine doGenerate();
};

}  // namespace posegame
