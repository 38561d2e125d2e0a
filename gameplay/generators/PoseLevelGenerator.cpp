/*
 * Allows generation only in a world that is already running, and holds an animator still at a
 * chosen point of a pose. generate checks the world before it starts the routine, while
 * setAnimatorPose is static and works on the animator it is given without reading the generator's
 * settings.
 */
#include "gameplay/generators/PoseLevelGenerator.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/utils/AnimationUtils.h"

#include <fmt/format.h>

namespace posegame {

// A generator without a world, or in a world still at frame 0, counts as not in play mode.
bool PoseLevelGenerator::isInPlayMode() const {
    const engine::World* world = sceneObject().world();
    return world && world->time().frameCount() > 0;
}

void PoseLevelGenerator::generate() {
    if (!isInPlayMode()) {
        engine::Log::error("You can only generate pose level while in Play mode.");
        return;
    }
    startRoutine(doGenerate());
}

engine::Routine PoseLevelGenerator::doGenerate() {
    co_await engine::nextFrame();
}

void PoseLevelGenerator::setAnimatorPose(engine::Animator& machine, const std::string& poseName,
                                         float normalizedTime) {
    // With 0.4 the state is started at 0 and then advanced by 0.4 of its length; with 0 or a
    // negative value it is started at that value and nothing is stepped.
    if (normalizedTime > 0) {
        machine.play(poseName, 0, 0);
        AnimationUtils::advanceAnimationByNormalizedTime(machine, poseName, normalizedTime, true);
        engine::Log::info(fmt::format("Time: {}", AnimationUtils::getCurrentAnimatorTime(machine)));
    } else {
        machine.play(poseName, 0, normalizedTime);
    }
    // Comes after the stepping, so the pose reached is the one that is held.
    machine.setSpeed(0);
}

void PoseLevelGenerator::describe(engine::TypeBuilder<PoseLevelGenerator>& type) {
    type.field("templateGuidePoints", &PoseLevelGenerator::templateGuidePoints)
        .field("originalPoseNormalizedTime", &PoseLevelGenerator::originalPoseNormalizedTime)
        .field("originalPose", &PoseLevelGenerator::originalPose)
        .field("targetPose", &PoseLevelGenerator::targetPose)
        .field("types", &PoseLevelGenerator::types)
        .field("originalPositionOffset", &PoseLevelGenerator::originalPositionOffset)
        .field("fadeOutIKOnCompletion", &PoseLevelGenerator::fadeOutIKOnCompletion)
        .field("fadeOrientation", &PoseLevelGenerator::fadeOrientation);
}

}  // namespace posegame
