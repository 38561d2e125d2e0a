#pragma once
// One stored pose of an IK effector's bone: this component's own transform is the snapshot
// (world position and rotation). Lives below an IKBoneOrientationCache in level templates;
// effector and bone are looked up at start. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkEffector.h"
#include "engine/reflect/TypeBuilder.h"

#include <string_view>

namespace posegame {

class IKBoneOrientation : public engine::Behaviour {
public:
    /// Content spells it "effectorType" ("type" names the component there).
    engine::EffectorType type = engine::EffectorType::Body;
    engine::Ref<engine::IkEffector> effector;
    engine::Ref<engine::Transform> bone;
    engine::Ref<engine::IkBody> ik;

    /// Takes the body of the cache above when none is set, then its effector and bone.
    void start() override;

    /// The effector's goal takes this snapshot.
    void assignToEffector();
    /// The bone's world pose takes this snapshot.
    void assignToBone();
    /// The snapshot takes the bone's world pose.
    void saveBoneOrientation();
    /// The snapshot takes the effector's goal.
    void saveEffectorOrientation();
    /// The snapshot is more than `variance` (world units) from the bone.
    bool isPositionChanged(float variance) const;

    /// The effector type's name as content files spell it ("LeftHand").
    static std::string_view effectorTypeName(engine::EffectorType type);

    static void describe(engine::TypeBuilder<IKBoneOrientation>& type);
};

}  // namespace posegame
