/*
 * Fills a type registry with the touch plane, the guide points and lines, and the bone snapshot
 * components, so that each can be found under a string name. The code is a single function that
 * runs top to bottom, keeps no state of its own and leaves the registry as its result.
 */
#include "gameplay/guidepoints/GuidePointTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "gameplay/guidepoints/CrateFootKGuidePoint.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/guidepoints/IKBoneOrientation.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/IKHeadPoint.h"
#include "gameplay/guidepoints/IKMultiGuidePoint.h"
#include "gameplay/guidepoints/IKPoser.h"
#include "gameplay/guidepoints/IKRestrictBoneMovement.h"
#include "gameplay/guidepoints/IKRestrictGuidePoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/guidepoints/TransformGuideLine.h"
#include "gameplay/guidepoints/TransformPositionGuideLine.h"

namespace posegame {

// The second template argument names the registered base and has to follow the C++ inheritance. A
// new subclass goes below the line that adds its base, as CrateFootKGuidePoint goes below
// IKGuidePoint.
void registerGuidePointTypes(engine::TypeRegistry& types) {
    types.add<TouchPlane>("TouchPlane");
    types.add<GuidePoint>("GuidePoint");
    types.add<IKGuidePoint, GuidePoint>("IKGuidePoint");
    types.add<IKMultiGuidePoint, GuidePoint>("IKMultiGuidePoint");
    types.add<IKHeadPoint, GuidePoint>("IKHeadPoint");
    types.add<BlendShapeGuidePoint, GuidePoint>("BlendShapeGuidePoint");
    // BlendShapeGuideLine is registered without a base, so the two transform lines below hang from
    // it and not from GuidePoint.
    types.add<BlendShapeGuideLine>("BlendShapeGuideLine");
    types.add<TransformGuideLine, BlendShapeGuideLine>("TransformGuideLine");
    types.add<TransformPositionGuideLine, BlendShapeGuideLine>("TransformPositionGuideLine");
    types.add<CrateFootKGuidePoint, IKGuidePoint>("CrateFootKGuidePoint");
    types.add<RagdollGuidePoint, GuidePoint>("RagdollGuidePoint");
    types.add<IKBoneOrientation>("IKBoneOrientation");
    types.add<IKBoneOrientationCache, Generator>("IKBoneOrientationCache");
    types.add<IKRestrictBoneMovement>("IKRestrictBoneMovement");
    types.add<IKRestrictGuidePoint>("IKRestrictGuidePoint");
    types.add<IKPoser>("IKPoser");
}

}  // namespace posegame
