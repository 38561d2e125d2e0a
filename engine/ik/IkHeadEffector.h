#pragma once
// The head goal of an IkBody: a component on its own object, whose world position the head
// follows by bending spine, chest and neck. Place it at the head and move its transform.
// Solved in FramePhase::SolveIk while enabled; one per body (a second one is ignored).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class IkBody;

class IkHeadEffector final : public Component {
public:
    /// The body whose head follows this object.
    Ref<IkBody> ik;
    /// 0..1 (clamped when solved): how far the head moves from its animated place to this
    /// object's position.
    float positionWeight = 1;

    static void describe(TypeBuilder<IkHeadEffector>& type);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
