#pragma once
// The stored goal poses of one IkBody: one IKBoneOrientation child per effector type, each
// child's transform the snapshot of that effector's bone. generate() bakes the body's current
// pose (a tool step; the level writer then saves the children into the template); the
// progress providers and guide points read the snapshots while playing. Main thread.

#include "engine/core/Ref.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkBody.h"
#include "gameplay/guidepoints/IKBoneOrientation.h"
#include "shell/generators/Generator.h"

#include <vector>

namespace posegame {

class IKBoneOrientationCache : public Generator {
public:
    engine::Ref<engine::IkBody> ik;
    std::vector<engine::Ref<IKBoneOrientation>> orientations;

    /// Moves the cache onto the body and captures every effector's bone as a new child, in
    /// the enumeration's order. Needs a World (the body's bones hold the pose).
    void generate() override;
    /// Removes the snapshots an earlier generate() made (its IKBoneOrientation children), so
    /// that generating again replaces the baked pose instead of adding a second one behind it.
    void clearGenerated() override;
    /// A child named after `type` with a snapshot of that effector's bone as it is now.
    IKBoneOrientation& createType(engine::EffectorType type);
    /// Recaptures every snapshot from its bone (collecting the active children first when the
    /// list is empty).
    void saveBoneOrientations();
    /// The first active child (depth 5) of that type, or nullptr; refreshes `orientations`.
    IKBoneOrientation* getCachedOrientation(engine::EffectorType type);
    void saveEffectorOrientations();
    void assignToEffectors();
    void assignToBones();
    /// Some snapshot is more than `variance` from its bone.
    bool isPositionChanged(float variance) const;
    /// Every active snapshot below (depth 5) becomes its effector's goal.
    void assignBonesToAnimator();

    static void describe(engine::TypeBuilder<IKBoneOrientationCache>& type);

private:
    void collectOrientations();
};

}  // namespace posegame
