#pragma once
// Progress of an IK pose: how far the bones of a body still are from the goal poses stored in
// an IKBoneOrientationCache, one entry per listed effector type, averaged. The entries exist
// from the end of the fourth frame after start (until then the provider reports 1); the IK
// guide points read and solve them. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/EffectorType.h"
#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/IKBoneOrientation.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/progress/ProgressCondition.h"
#include "gameplay/progress/ProgressProvider.h"

#include <memory>
#include <vector>

namespace posegame {

class IKProgressProvider : public ProgressProvider {
public:
    /// One measured effector: its bone against its stored pose.
    class OrientationProgress {
    public:
        /// The stored target pose (its transform's position is the target).
        engine::Ref<IKBoneOrientation> orientation;
        /// The bone the effector moves.
        engine::Ref<engine::Transform> boneTransform;
        /// The start distance, at least 0.5.
        float originalPositionDelta = 0;
        /// The target in the body snapshot's local space (relative mode).
        engine::Vec3 localPositionDeltaToRelativePivotOrientation{0};
        bool measureRelativetoPivot = false;
        engine::Ref<engine::Transform> relativePivotTransform;
        engine::Ref<IKBoneOrientation> relativePivotOrientation;
        /// World distance from the bone to the target at the last reading.
        float lastProgressDistanceToTarget = 0;

        /// Measures the start distance.
        void start();
        /// Distance over the start distance: clamped to 0..1, unclamped in relative mode;
        /// records the distance. 1 when the pose or the bone is gone.
        float getProgress();
        engine::Vec3 getTargetPosition() const;
        /// Tweens the effector's goal onto the stored pose over `duration` seconds (position,
        /// and rotation as Euler angles), with the default easing.
        void autocomplete(float duration);

    private:
        engine::Vec3 relativeTarget() const;
    };
    using OrientationProgressPtr = std::shared_ptr<OrientationProgress>;

    engine::Ref<IKBoneOrientationCache> orientationCache;
    std::vector<engine::EffectorType> types;
    std::vector<OrientationProgressPtr> orientationProgreses;
    /// Optional; while its check fails the provider reports 0.
    engine::Ref<ProgressCondition> condition;
    bool measureOrientationRelativeToBody = false;
    /// Follows the body bone each reading (relative mode only).
    engine::Ref<engine::Transform> bodyBoneTransform;
    engine::Ref<IKBoneOrientation> cachedBodyOrientation;
    bool autoAssignToParentCompositeProvider = false;

    /// Creation hook: joins the nearest composite above when asked to.
    void awake() override;
    void start() override;
    /// The mean of the entries' progress (1 without entries).
    float getProgress() override;

    /// The first entry whose stored pose has that type, or nullptr.
    OrientationProgressPtr findOrientationProgress(engine::EffectorType type) const;
    void autocomplete(float duration);

    static void describe(engine::TypeBuilder<IKProgressProvider>& type);

private:
    engine::Routine collectEntriesAfterStartUp();
    void collectEntries();
};

}  // namespace posegame
