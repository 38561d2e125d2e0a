#pragma once
// The guide step of IK levels: when it advances it solves the IK guide points (0.5 s tweens,
// 1.5 s after a continue-button click), switches the IK bodies and puppets off and hides the
// guide points before the chain moves on. The IK guide points find it below their level and
// read its progress provider. Lives in level templates. Main thread.

#include "engine/reflect/Event.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/GuideCutScene.h"
#include "gameplay/progress/IKProgressProvider.h"

#include <vector>

namespace posegame {

class IKCutScene : public GuideCutScene {
public:
    /// Autocompletion seconds when advanced by progress, and by the continue button.
    static constexpr float kAutosolveDuration = 0.5f;
    static constexpr float kContinueButtonAutosolveDuration = 1.5f;

    bool disableIKOnCompletion = true;
    bool disableGuidePointsOnCompletion = true;
    bool autosolveOnCompletion = true;
    /// Not used by any operation; kept for the templates that set it.
    std::vector<engine::Ref<IKProgressProvider>>
        optionalProgressProvidersToAutocompleteOnCompletion;
    bool advanced = false;
    bool advancedByContinueButton = false;
    /// Raised when the step starts advancing.
    engine::Event<> advanceListeners;
    /// While set, every advance request is ignored.
    bool disableAdvancement = false;

    /// Once only, unless disabled: raises advanceListeners, then solves, switches off and hides
    /// (see the file comment) and advances the chain.
    void advanceCutScene() override;
    void advanceCutSceneByContinueButton() override;
    void setDisableAdvancement(bool disable) { disableAdvancement = disable; }

    static void describe(engine::TypeBuilder<IKCutScene>& type);

private:
    engine::Routine completeAndAdvance();
    /// Autocompletes every IK guide point under the level; true when any started solving.
    bool autocompleteGuidePoints(float duration);
    void disableBodies();
    void hideGuidePoints();
};

}  // namespace posegame
