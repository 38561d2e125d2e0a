#pragma once
// Level script: when it starts, turns an IK guide point (and so the plane its handle is
// dragged in) to this object's rotation while its control point stays where it is in the
// world. Lives in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/IKGuidePoint.h"

namespace posegame {

class ChangeGuidePointRotation : public engine::Behaviour {
public:
    engine::Ref<IKGuidePoint> guidePoint;

    void start() override;

    static void describe(engine::TypeBuilder<ChangeGuidePointRotation>& type);
};

}  // namespace posegame
