/*
 * Lays out IK guide points from two recorded poses. generate collects the points below this
 * object, and orient handles each one separately: it looks up the same effector in both poses,
 * places the point at the source bone and aims it at the target bone. A failed lookup affects that
 * point alone, and the loop goes on with the next.
 */
#include "gameplay/guidepoints/components/IKGuidePointTouchPlaneConfigurator.h"

#include "engine/log/Log.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace posegame {

namespace {

constexpr int kPointSearchDepth = 5;

}  // namespace

void IKGuidePointTouchPlaneConfigurator::generate() {
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(&transform(), points, kPointSearchDepth, false);
    for (IKGuidePoint* point : points) {
        orient(*point);
    }
}

void IKGuidePointTouchPlaneConfigurator::orient(IKGuidePoint& point) {
    std::string_view effectorName = IKBoneOrientation::effectorTypeName(point.effectorType);
    engine::Log::info(fmt::format("Orienting touch plane for effector {}", effectorName));
    IKBoneOrientationCache* sourceCache = sourcePose.get();
    IKBoneOrientationCache* targetCache = targetPose.get();
    // Both snapshots are looked up before anything is written, so a point is either fully placed
    // or not touched. When both are missing, the error names the source.
    const IKBoneOrientation* source =
        sourceCache ? sourceCache->getCachedOrientation(point.effectorType) : nullptr;
    const IKBoneOrientation* target =
        targetCache ? targetCache->getCachedOrientation(point.effectorType) : nullptr;
    if (!source || !target) {
        engine::Log::error(fmt::format(
            "{} on \"{}\": no {} snapshot in the {} pose; \"{}\" is left "
            "as it is",
            typeName(), name(), effectorName, source ? "target" : "source", point.name()));
        return;
    }
    engine::Vec3 from = source->transform().position();
    // A direction from source to target: from (0, 1, 0) to (0, 1, 2) it is (0, 0, 2), so the point
    // faces along world z.
    engine::Vec3 towards = target->transform().position() - from;
    // The offset is the right-hand factor, so it turns about the axes of the already aimed point
    // and not about the world axes. An offset of (0, 90, 0) swings the point a quarter turn about
    // its own y axis.
    point.transform().setPositionAndRotation(
        from, engine::math::lookRotation(towards) * engine::math::fromEuler(angleOffset));
    if (engine::Transform* handle = point.controlPoint.get()) {
        // Clears any earlier displacement of the handle from its parent's origin.
        handle->setLocalPosition(engine::Vec3(0));
    }
}

void IKGuidePointTouchPlaneConfigurator::describe(
    engine::TypeBuilder<IKGuidePointTouchPlaneConfigurator>& type) {
    type.field("sourcePose", &IKGuidePointTouchPlaneConfigurator::sourcePose)
        .field("targetPose", &IKGuidePointTouchPlaneConfigurator::targetPose)
        .field("angleOffset", &IKGuidePointTouchPlaneConfigurator::angleOffset);
}

}  // namespace posegame
