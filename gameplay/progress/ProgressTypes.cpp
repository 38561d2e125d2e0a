/*
 * Fills the given type registry with the progress system's types: the providers, the triggers, the
 * components around them and two enums, each under a string that repeats its C++ name. One public
 * function makes the calls in a fixed order and hands the ragdoll behaviours to a file-local
 * helper part way through. Where an add has a second template argument, that argument is the base,
 * and the base has already been added by then; a new type therefore goes below its base. No state
 * is kept here between calls.
 */
#include "gameplay/progress/ProgressTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/progress/AccumulatedMovementProgressProvider.h"
#include "gameplay/progress/ActiveGameObjectConditionProgressProvider.h"
#include "gameplay/progress/AndProgressProvider.h"
#include "gameplay/progress/AndProgressTrigger.h"
#include "gameplay/progress/AutocompletedGuidePointsProgressProvider.h"
#include "gameplay/progress/BlendShapeAccumulatedMovementProgressProvider.h"
#include "gameplay/progress/BlendShapeProgressProvider.h"
#include "gameplay/progress/BlendShapeProgressTrigger.h"
#include "gameplay/progress/CollisionTriggerProgressProvider.h"
#include "gameplay/progress/CompositeProgressProvider.h"
#include "gameplay/progress/CompositeProgressProviderChildrenSetter.h"
#include "gameplay/progress/CompositeProgressTrigger.h"
#include "gameplay/progress/ConditionProgressProvider.h"
#include "gameplay/progress/CrossLineProgressProvider.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "gameplay/progress/EnabledComponentConditionProgressProvider.h"
#include "gameplay/progress/HapticBasedOnProgress.h"
#include "gameplay/progress/IKProgressProvider.h"
#include "gameplay/progress/OrProgressProvider.h"
#include "gameplay/progress/OrProgressTrigger.h"
#include "gameplay/progress/P3dChannelProgressProvider.h"
#include "gameplay/progress/PathProgressProvider.h"
#include "gameplay/progress/PredefinedHapticBasedOnProgress.h"
#include "gameplay/progress/ProgressCondition.h"
#include "gameplay/progress/ProgressListener.h"
#include "gameplay/progress/ProgressManager.h"
#include "gameplay/progress/ProgressProvider.h"
#include "gameplay/progress/ProgressProviderTrigger.h"
#include "gameplay/progress/ProgressTrigger.h"
#include "gameplay/progress/RagdollBoneDistanceMeasurement.h"
#include "gameplay/progress/RagdollCollisionProgressProviderBehavior.h"
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"
#include "gameplay/progress/RagdollPathProgressProviderBehavior.h"
#include "gameplay/progress/RagdollVicinityProgressProviderBehavior.h"
#include "gameplay/progress/TimedProgressProvider.h"
#include "gameplay/progress/TriggerEventOnSuddentProgressChange.h"
#include "gameplay/progress/TriggerEventWithEaseValue.h"
#include "gameplay/progress/VicinityProgressProvider.h"

namespace posegame {

namespace {

// These behaviours form a tree of their own: the root derives from engine::Behaviour, not
// ProgressProvider, and its subclasses hold a reference to a provider instead of being one. The
// group therefore needs no earlier entry as a base.
void registerRagdollProgressTypes(engine::TypeRegistry& types) {
    using Base = RagdollGuidePointProgressProviderBehavior;
    // Must stay ahead of the three subclasses below, which name it as their base.
    types.add<Base>("RagdollGuidePointProgressProviderBehavior");
    types.add<RagdollCollisionProgressProviderBehavior, Base>(
        "RagdollCollisionProgressProviderBehavior");
    types.add<RagdollPathProgressProviderBehavior, Base>("RagdollPathProgressProviderBehavior");
    types.add<RagdollVicinityProgressProviderBehavior, Base>(
        "RagdollVicinityProgressProviderBehavior");
    // Derives straight from engine::Behaviour and is never linked to a guide point, so it gets no
    // base although it is grouped with the ragdoll types.
    types.add<RagdollBoneDistanceMeasurement>("RagdollBoneDistanceMeasurement");
}

}  // namespace

// Works from root to leaf within each tree, for example ProgressProvider, then
// ConditionProgressProvider, then ActiveGameObjectConditionProgressProvider. The registry is only
// borrowed for the call.
void registerProgressTypes(engine::TypeRegistry& types) {
    types.add<HapticBasedOnProgress>("HapticBasedOnProgress");
    using P = PredefinedHapticType;
    // The pairs are written by hand: a new enumerator has no text until a pair is added here, and
    // renaming one in C++ leaves its string unchanged.
    types.addEnum<P>("PredefinedHapticType",
                     {{P::TableSmoothing, "TableSmoothing"},
                      {P::Ironing, "Ironing"},
                      {P::Vacuuming, "Vacuuming"},
                      {P::Sprinkling, "Sprinkling"},
                      {P::SprayWashing, "SprayWashing"},
                      {P::ClothPulling, "ClothPulling"},
                      {P::Cereal, "Cereal"},
                      {P::Rolling, "Rolling"},
                      {P::Pouring, "Pouring"},
                      {P::PlacingClothingOnIroningBoard, "PlacingClothingOnIroningBoard"}});
    types.add<PredefinedHapticBasedOnProgress>("PredefinedHapticBasedOnProgress");
    using Axis = CrossLineProgressProvider::Axis;
    // Axis is nested in CrossLineProgressProvider, so its string joins both names with a dot where
    // C++ writes two colons.
    types.addEnum<Axis>("CrossLineProgressProvider.Axis",
                        {{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}});
    // Root of the provider tree; the provider entries below reach it directly or through one
    // middle class.
    types.add<ProgressProvider>("ProgressProvider");
    // A middle class: it needs ProgressProvider above it and is itself the base of the next three
    // entries, so it has to stay between them.
    types.add<CompositeProgressProvider, ProgressProvider>("CompositeProgressProvider");
    types.add<AndProgressProvider, CompositeProgressProvider>("AndProgressProvider");
    types.add<OrProgressProvider, CompositeProgressProvider>("OrProgressProvider");
    types.add<AutocompletedGuidePointsProgressProvider, CompositeProgressProvider>(
        "AutocompletedGuidePointsProgressProvider");
    // Same pattern as the composite: a child of ProgressProvider that must precede the two
    // condition providers built on it.
    types.add<ConditionProgressProvider, ProgressProvider>("ConditionProgressProvider");
    types.add<ActiveGameObjectConditionProgressProvider, ConditionProgressProvider>(
        "ActiveGameObjectConditionProgressProvider");
    types.add<EnabledComponentConditionProgressProvider, ConditionProgressProvider>(
        "EnabledComponentConditionProgressProvider");
    // Registered without a base: despite its place among the condition providers, the registry
    // does not see it as a ProgressProvider.
    types.add<ProgressCondition>("ProgressCondition");
    // From here to CustomValueProgressProvider the providers are leaves: they name
    // ProgressProvider directly and none is a base for another entry, so a new simple provider
    // fits in this run.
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
    // No include above carries this name, so the declaration arrives through one of the other
    // headers.
    types.add<PaintChangeCounter>("PaintChangeCounter");
    types.add<P3dChannelProgressProvider, ProgressProvider>("P3dChannelProgressProvider");
    types.add<CustomValueProgressProvider, ProgressProvider>("CustomValueProgressProvider");
    types.add<CompositeProgressProviderChildrenSetter>("CompositeProgressProviderChildrenSetter");
    types.add<ProgressManager>("ProgressManager");
    // Runs after CollisionTriggerProgressProvider, PathProgressProvider and
    // VicinityProgressProvider are added; the ragdoll subclasses describe fields that refer to
    // these three.
    registerRagdollProgressTypes(types);
    // Root of the trigger tree, which is separate from the provider tree; it must precede the
    // three direct subclasses that follow.
    types.add<ProgressTrigger>("ProgressTrigger");
    types.add<ProgressProviderTrigger, ProgressTrigger>("ProgressProviderTrigger");
    types.add<BlendShapeProgressTrigger, ProgressTrigger>("BlendShapeProgressTrigger");
    // Middle class again, added before the And and Or triggers that name it as base.
    types.add<CompositeProgressTrigger, ProgressTrigger>("CompositeProgressTrigger");
    types.add<AndProgressTrigger, CompositeProgressTrigger>("AndProgressTrigger");
    types.add<OrProgressTrigger, CompositeProgressTrigger>("OrProgressTrigger");
    types.add<ProgressListener>("ProgressListener");
    // This type and the next raise listeners of their own and derive from engine::Behaviour, not
    // from ProgressTrigger, hence no base argument.
    types.add<TriggerEventOnSuddentProgressChange>("TriggerEventOnSuddentProgressChange");
    types.add<TriggerEventWithEaseValue>("TriggerEventWithEaseValue");
}

}  // namespace posegame
