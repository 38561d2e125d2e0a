/*
 * Fills the registry with the level, its cut scenes, the actions that link them and the
 * continue-button pieces. The work is split into two helpers that the public function calls in a
 * fixed order, because the second names CutScene as a base and the first is where CutScene is
 * added. An enum is added ahead of the component registered next to it.
 */
#include "gameplay/LevelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/AdvanceCutScene.h"
#include "gameplay/AdvanceCutSceneTrigger.h"
#include "gameplay/AssignCallbackToParentIKCutSceneAdvanceListener.h"
#include "gameplay/AssignNextCutScene.h"
#include "gameplay/BlendShapeCutScene.h"
#include "gameplay/BlendShapeLevel.h"
#include "gameplay/ContinueButtonBehavior.h"
#include "gameplay/CutScene.h"
#include "gameplay/GuideCutScene.h"
#include "gameplay/IKCutScene.h"
#include "gameplay/LevelCompletionCelebration.h"
#include "gameplay/LevelCompletionCutScene.h"
#include "gameplay/ProgressManager.h"
#include "gameplay/RagdollCutScene.h"
#include "gameplay/ShowContinueButtonWithDelay.h"
#include "gameplay/TransformCutScene.h"
#include "shell/Level.h"

namespace posegame {

namespace {

// The order follows the inheritance chain: CutScene, then GuideCutScene, then the three kinds
// built on GuideCutScene. Moving a derived type above its base would name a base the registry does
// not have yet.
void registerGuideStepTypes(engine::TypeRegistry& types) {
    types.add<CutScene>("CutScene");
    types.add<GuideCutScene, CutScene>("GuideCutScene");
    types.add<IKCutScene, GuideCutScene>("IKCutScene");
    types.add<BlendShapeCutScene, GuideCutScene>("BlendShapeCutScene");
    types.add<RagdollCutScene, GuideCutScene>("RagdollCutScene");
}

void registerChainTypes(engine::TypeRegistry& types) {
    types.add<AdvanceCutScene>("AdvanceCutScene");
    types.add<AdvanceCutSceneTrigger>("AdvanceCutSceneTrigger");
    types.add<AssignNextCutScene>("AssignNextCutScene");
    types.add<TransformCutScene>("TransformCutScene");
    types.add<AssignCallbackToParentIKCutSceneAdvanceListener>(
        "AssignCallbackToParentIKCutSceneAdvanceListener");
    using Celebration = LevelCompletionCelebration::CelebrationType;
    // Registered ahead of LevelCompletionCelebration, the class that declares this enum.
    types.addEnum<Celebration>("CelebrationType",
                               {{Celebration::Normal, "Normal"}, {Celebration::Love, "Love"}});
    // Both completion steps are cut scenes themselves, so registerGuideStepTypes has to run before
    // this helper.
    types.add<LevelCompletionCelebration, CutScene>("LevelCompletionCelebration");
    types.add<LevelCompletionCutScene, CutScene>("LevelCompletionCutScene");
}

}  // namespace

// Level must already be registered by the shell, since BlendShapeLevel names it as its base.
void registerLevelTypes(engine::TypeRegistry& types) {
    types.add<BlendShapeLevel, Level>("BlendShapeLevel");
    registerGuideStepTypes(types);
    registerChainTypes(types);
    types.add<ProgressManager>("ProgressManager");
    types.addEnum<ContinueButtonType>(
        "ContinueButtonType",
        {{ContinueButtonType::Continue, "Continue"}, {ContinueButtonType::Skip, "Skip"}});
    types.add<ContinueButtonBehavior>("ContinueButtonBehavior");
    types.add<ShowContinueButtonWithDelay>("ShowContinueButtonWithDelay");
}

}  // namespace posegame
