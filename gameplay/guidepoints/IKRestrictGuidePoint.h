#pragma once
// A configuration record of level templates: which bones of an IK guide point's body are
// restricted while it is dragged, and their snapshots. It has no behaviour of its own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ik/EffectorType.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"

#include <vector>

namespace posegame {

class IKRestrictGuidePoint : public engine::Component {
public:
    engine::Ref<IKGuidePoint> guidePoint;
    engine::Ref<TouchPlane> touchPlane;
    std::vector<engine::EffectorType> restrictedTypes;
    engine::Ref<IKBoneOrientationCache> restrictedCache;

    static void describe(engine::TypeBuilder<IKRestrictGuidePoint>& type) {
        type.field("guidePoint", &IKRestrictGuidePoint::guidePoint)
            .field("touchPlane", &IKRestrictGuidePoint::touchPlane)
            .field("restrictedTypes", &IKRestrictGuidePoint::restrictedTypes)
            .field("restrictedCache", &IKRestrictGuidePoint::restrictedCache);
    }
};

}  // namespace posegame
