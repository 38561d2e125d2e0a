/*
 * Registers the progress providers and then the guide points, in two helpers called by one public
 * function. Each add call gives the class, its base as a second template argument where one is
 * declared to the registry, and the string it is known by. Within each helper a base added there
 * comes before the types that name it. The components of registerGuidePointComponentTypes build on
 * these types, so this function has to run before that one.
 */
#include "gameplay/GuidePointTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/AccumulatedMovementProgressProvider.h"
#include "gameplay/ActiveGameObjectConditionProgressProvider.h"
#include "gameplay/AndProgressProvider.h"
#include "gameplay/AutocompletedGuidePointsProgressProvider.h"
#include "gameplay/BlendShapeAccumulatedMovementProgressProvider.h"
#include "gameplay/BlendShapeProgressProvider.h"
#include "gameplay/CollisionTriggerProgressProvider.h"
#include "gameplay/CompositeProgressProvider.h"
#include "gameplay/CompositeProgressProviderChildrenSetter.h"
#include "gameplay/ConditionProgressProvider.h"
#include "gameplay/CrossLineProgressProvider.h"
#include "gameplay/CustomValueProgressProvider.h"
#include "gameplay/EnabledComponentConditionProgressProvider.h"
#include "gameplay/GuidePoint.h"
#include "gameplay/IKBoneOrientation.h"
#include "gameplay/IKBoneOrientationCache.h"
#include "gameplay/IKGuidePoint.h"
#include "gameplay/IKHeadPoint.h"
#include "gameplay/IKMultiGuidePoint.h"
#include "gameplay/IKPoser.h"
#include "gameplay/IKProgressProvider.h"
#include "gameplay/IKRestrictBoneMovement.h"
#include "gameplay/IKRestrictGuidePoint.h"
#include "gameplay/OrProgressProvider.h"
#include "gameplay/P3dChannelProgressProvider.h"
#include "gameplay/PathProgressProvider.h"
#include "gameplay/ProgressCondition.h"
#include "gameplay/ProgressProvider.h"
#include "gameplay/TimedProgressProvider.h"
#include "gameplay/VicinityProgressProvider.h"
#include "shell/Generator.h"

namespace posegame {

namespace {

void registerProgressProviderTypes(engine::TypeRegistry& types) {
    using Axis = CrossLineProgressProvider::Axis;
    // The enum is added ahead of CrossLineProgressProvider, the class that declares it, and its
    // string carries that class as a prefix. Each value is paired with its text by hand, so a new
    // axis needs a pair here too.
    types.addEnum<Axis>("CrossLineProgressProvider.Axis",
                        {{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}});
    types.add<ProgressProvider>("ProgressProvider");
    // A middle step in the chain: it derives from ProgressProvider and is in turn the base of the
    // And, Or and autocompleted-points providers, so it has to stay between them.
    types.add<CompositeProgressProvider, ProgressProvider>("CompositeProgressProvider");
    types.add<AndProgressProvider, CompositeProgressProvider>("AndProgressProvider");
    types.add<OrProgressProvider, CompositeProgressProvider>("OrProgressProvider");
    types.add<AutocompletedGuidePointsProgressProvider, CompositeProgressProvider>(
        "AutocompletedGuidePointsProgressProvider");
    types.add<ConditionProgressProvider, ProgressProvider>("ConditionProgressProvider");
    types.add<ActiveGameObjectConditionProgressProvider, ConditionProgressProvider>(
        "ActiveGameObjectConditionProgressProvider");
    types.add<EnabledComponentConditionProgressProvider, ConditionProgressProvider>(
        "EnabledComponentConditionProgressProvider");
    // Registered without a base, so despite its place in this list the registry is not told that
    // it is a ProgressProvider.
    types.add<ProgressCondition>("ProgressCondition");
    types.add<CrossLineProgressProvider, ProgressProvider>("CrossLineProgressProvider");
    types.add<VicinityProgressProvider, ProgressProvider>("VicinityProgressProvider");
    types.add<PathProgressProvider, ProgressProvider>("PathProgressProvider");
    types.add<AccumulatedMovementProgressProvider, ProgressProvider>(
        "AccumulatedMovementProgressProvider");
    types.add<BlendShapeAccumulatedMovementProgressProvider, ProgressProvider>(
        "BlendShapeAccumulatedMovementProgressProvider");
    types.add<BlendShapeProgressProvider, ProgressProvider>("BlendShapeProgressProvider");
    types.add<IKProgressProvider, ProgressProvider>("IKProgressProvider");
    types.add<TimedProgressProvider, ProgressProvider>("TimedProgressProvider");
    types.add<CollisionTriggerProgressProvider, ProgressProvider>(
        "CollisionTriggerProgressProvider");
    // No include above is named after this type; its declaration arrives through one of the other
    // headers.
    types.add<PaintChangeCounter>("PaintChangeCounter");
    types.add<P3dChannelProgressProvider, ProgressProvider>("P3dChannelProgressProvider");
    types.add<CustomValueProgressProvider, ProgressProvider>("CustomValueProgressProvider");
    // Given no base because it reports no progress itself: it only passes a list of providers to a
    // CompositeProgressProvider.
    types.add<CompositeProgressProviderChildrenSetter>("CompositeProgressProviderChildrenSetter");
}

// GuidePoint comes first because the guide, multi-guide and head points name it as their base.
// IKRestrictGuidePoint names none, so the registry learns of no link to GuidePoint in spite of its
// name.
void registerPointTypes(engine::TypeRegistry& types) {
    types.add<GuidePoint>("GuidePoint");
    types.add<IKGuidePoint, GuidePoint>("IKGuidePoint");
    types.add<IKMultiGuidePoint, GuidePoint>("IKMultiGuidePoint");
    types.add<IKHeadPoint, GuidePoint>("IKHeadPoint");
    types.add<IKBoneOrientation>("IKBoneOrientation");
    // The one type in this group based on Generator, which is not added in these helpers.
    types.add<IKBoneOrientationCache, Generator>("IKBoneOrientationCache");
    types.add<IKRestrictBoneMovement>("IKRestrictBoneMovement");
    types.add<IKRestrictGuidePoint>("IKRestrictGuidePoint");
    types.add<IKPoser>("IKPoser");
}

}  // namespace

void registerGuidePointTypes(engine::TypeRegistry& types) {
    registerProgressProviderTypes(types);
    registerPointTypes(types);
}

}  // namespace posegame
