/*
 * Gives the touch planes of a whole level one movement scale. start launches a routine that waits
 * four frames and then calls applyToLevel once, which climbs to the enclosing level and visits the
 * guide points below it. Planes that get their guide point later, or scales changed later, are not
 * revisited.
 */
#include "gameplay/guidepoints/components/SetTouchScaleForAllGuidePoints.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <vector>

namespace posegame {

namespace {

constexpr int kFramesToWait = 4;
constexpr int kGuidePointSearchDepth = 15;
/// Planes below this scale count as deliberately slowed down.
constexpr float kSlowedPlaneScale = 0.95f;

}  // namespace

void SetTouchScaleForAllGuidePoints::start() {
    startRoutine(applyAfterFourFrames());
}

engine::Routine SetTouchScaleForAllGuidePoints::applyAfterFourFrames() {
    for (int i = 0; i < kFramesToWait; ++i) {
        co_await engine::nextFrame();
    }
    applyToLevel();
}

void SetTouchScaleForAllGuidePoints::applyToLevel() {
    // The search goes up to the level first, so points outside this object's own branch are
    // reached too.
    const Level* level = TransformUtils::findParent<Level>(&transform(), true);
    if (!level) {
        engine::Log::warning(fmt::format("{} on \"{}\" is not inside a level; it changes nothing",
                                         typeName(), name()));
        return;
    }
    std::vector<GuidePoint*> points;
    // Points nested deeper than the search depth are not found and keep their scale.
    TransformUtils::findAll<GuidePoint>(&level->transform(), points, kGuidePointSearchDepth, true);
    for (const GuidePoint* point : points) {
        TouchPlane* plane = point->touchPlane.get();
        if (!plane) {
            continue;
        }
        // With the option on, a plane at 0.9 keeps its scale, while one at 0.95 or 1 is
        // overwritten. The margin below 1 lets a scale such as 0.97 still count as normal speed.
        if (ignoreTouchPlanesWithMovementScaleBelowOne &&
            plane->movementScale < kSlowedPlaneScale) {
            continue;
        }
        // Two points may share a plane. The second visit either skips it or writes the same value
        // again, so the result does not depend on the order of the points.
        plane->movementScale = touchMovementScale;
    }
}

void SetTouchScaleForAllGuidePoints::describe(
    engine::TypeBuilder<SetTouchScaleForAllGuidePoints>& type) {
    type.field("touchMovementScale", &SetTouchScaleForAllGuidePoints::touchMovementScale)
        .field("ignoreTouchPlanesWithMovementScaleBelowOne",
               &SetTouchScaleForAllGuidePoints::ignoreTouchPlanesWithMovementScaleBelowOne);
}

}  // namespace posegame
