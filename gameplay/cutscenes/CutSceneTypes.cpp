/*
 * Enters the level, its cut-scene steps, the button behaviours and two enums in the type registry
 * under fixed string names. One function does it all in a single pass, and the order of its calls
 * matters: a class comes after the base it names, so a new subclass belongs below its base.
 */
#include "gameplay/cutscenes/CutSceneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/cutscenes/AdvanceBlendShapeCutSceneContinueButtonBehavior.h"
#include "gameplay/cutscenes/AdvanceCutScene.h"
#include "gameplay/cutscenes/AdvanceCutSceneContinueButtonBehavior.h"
#include "gameplay/cutscenes/AdvanceCutSceneTrigger.h"
#include "gameplay/cutscenes/AdvanceIKCutSceneContinueButtonBehavior.h"
#include "gameplay/cutscenes/AdvanceLevelContinueButtonBehavior.h"
#include "gameplay/cutscenes/AssignCallbackToParentIKCutSceneAdvanceListener.h"
#include "gameplay/cutscenes/AssignNextCutScene.h"
#include "gameplay/cutscenes/BlendShapeCutScene.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/ContinueButtonBehavior.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/cutscenes/LevelCompletionCelebration.h"
#include "gameplay/cutscenes/LevelCompletionCutScene.h"
#include "gameplay/cutscenes/RagdollCutScene.h"
#include "gameplay/cutscenes/ShowContinueButtonWithDelay.h"
#include "gameplay/cutscenes/TransformCutScene.h"

namespace posegame {

void registerCutSceneTypes(engine::TypeRegistry& types) {
    // The second template argument is the base. Level is not added by this function, so keeping
    // bases first means registering it before this call.
    types.add<BlendShapeLevel, Level>("BlendShapeLevel");
    types.add<CutScene>("CutScene");
    // GuideCutScene sits between CutScene and the three steps after it, so it has to stay above
    // them and below CutScene.
    types.add<GuideCutScene, CutScene>("GuideCutScene");
    types.add<IKCutScene, GuideCutScene>("IKCutScene");
    types.add<BlendShapeCutScene, GuideCutScene>("BlendShapeCutScene");
    types.add<RagdollCutScene, GuideCutScene>("RagdollCutScene");
    // Added without a base argument, like the four types after it up to the celebration enum.
    types.add<AdvanceCutScene>("AdvanceCutScene");
    types.add<AdvanceCutSceneTrigger>("AdvanceCutSceneTrigger");
    types.add<AssignNextCutScene>("AssignNextCutScene");
    types.add<TransformCutScene>("TransformCutScene");
    types.add<AssignCallbackToParentIKCutSceneAdvanceListener>(
        "AssignCallbackToParentIKCutSceneAdvanceListener");
    using Celebration = LevelCompletionCelebration::CelebrationType;
    // The enum is nested in LevelCompletionCelebration, but its registered name carries no class
    // prefix. It is added ahead of LevelCompletionCutScene, which has a field of this type.
    types.addEnum<Celebration>("CelebrationType",
                               {{Celebration::Normal, "Normal"}, {Celebration::Love, "Love"}});
    types.add<LevelCompletionCelebration, CutScene>("LevelCompletionCelebration");
    types.add<LevelCompletionCutScene, CutScene>("LevelCompletionCutScene");
    types.addEnum<ContinueButtonType>(
        "ContinueButtonType",
        {{ContinueButtonType::Continue, "Continue"}, {ContinueButtonType::Skip, "Skip"}});
    types.add<ContinueButtonBehavior>("ContinueButtonBehavior");
    types.add<AdvanceCutSceneContinueButtonBehavior, ContinueButtonBehavior>(
        "AdvanceCutSceneContinueButtonBehavior");
    // Third level of the button hierarchy: its base is the type added just before, which itself
    // derives from ContinueButtonBehavior.
    types.add<AdvanceIKCutSceneContinueButtonBehavior, AdvanceCutSceneContinueButtonBehavior>(
        "AdvanceIKCutSceneContinueButtonBehavior");
    types.add<AdvanceBlendShapeCutSceneContinueButtonBehavior,
              AdvanceCutSceneContinueButtonBehavior>(
        "AdvanceBlendShapeCutSceneContinueButtonBehavior");
    types.add<AdvanceLevelContinueButtonBehavior, ContinueButtonBehavior>(
        "AdvanceLevelContinueButtonBehavior");
    types.add<ShowContinueButtonWithDelay>("ShowContinueButtonWithDelay");
}

}  // namespace posegame
