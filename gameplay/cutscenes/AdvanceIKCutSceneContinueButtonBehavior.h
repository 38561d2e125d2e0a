#pragma once
// The IK steps' continue or skip button: acts as AdvanceCutSceneContinueButtonBehavior (the IK
// step autocompletes its points itself when advanced by the button). Placed in a level
// template. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/cutscenes/AdvanceCutSceneContinueButtonBehavior.h"
#include "gameplay/progress/IKProgressProvider.h"

#include <vector>

namespace posegame {

class AdvanceIKCutSceneContinueButtonBehavior : public AdvanceCutSceneContinueButtonBehavior {
public:
    /// Kept for the templates that set it; no operation reads it.
    std::vector<engine::Ref<IKProgressProvider>> autoCompletionProgressProviders;

    static void describe(engine::TypeBuilder<AdvanceIKCutSceneContinueButtonBehavior>& type) {
        type.field("autoCompletionProgressProviders",
                   &AdvanceIKCutSceneContinueButtonBehavior::autoCompletionProgressProviders);
    }
};

}  // namespace posegame
