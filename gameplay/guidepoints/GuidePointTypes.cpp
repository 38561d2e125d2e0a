#include "gameplay/guidepoints/GuidePointTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/guidepoints/IKBoneOrientation.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/IKHeadPoint.h"
#include "gameplay/guidepoints/IKMultiGuidePoint.h"
#include "gameplay/guidepoints/IKPoser.h"
#include "gameplay/guidepoints/IKRestrictBoneMovement.h"
#include "gameplay/guidepoints/IKRestrictGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"

namespace posegame {

void registerGuidePointTypes(engine::TypeRegistry& types) {
    types.add<TouchPlane>("TouchPlane");
    types.add<GuidePoint>("GuidePoint");
    types.add<IKGuidePoint, GuidePoint>("IKGuidePoint");
    types.add<IKMultiGuidePoint, GuidePoint>("IKMultiGuidePoint");
    types.add<IKHeadPoint, GuidePoint>("IKHeadPoint");
    types.add<IKBoneOrientation>("IKBoneOrientation");
    types.add<IKBoneOrientationCache, Generator>("IKBoneOrientationCache");
    types.add<IKRestrictBoneMovement>("IKRestrictBoneMovement");
    types.add<IKRestrictGuidePoint>("IKRestrictGuidePoint");
    types.add<IKPoser>("IKPoser");
}

}  // namespace posegame
