#pragma once
// The heads-up display over a playable level: which guide points carry a hint circle, and the
// continue and skip buttons that the steps of the chain ask for. Found by a scene search (roots
// and their children); lives with the gameplay screen. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/ContinueButtonBehavior.h"
#include "gameplay/GuidePoint.h"

#include <vector>

namespace engine {
class Button;
}

namespace posegame {

class BlendShapeLevel;

class BlendShapeGameplayUI : public engine::Behaviour {
public:
    /// The rewarded placement behind the continue button.
    static constexpr const char* kContinuePlacement = "dj_mfzs";

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::SceneObject> continueTip;
    /// The behaviour that asked for the button shown now, or none.
    engine::Ref<ContinueButtonBehavior> continueButtonBehavior;
    /// The guide points that carry a hint circle, rebuilt by updateGuidePoints.
    std::vector<engine::Ref<GuidePoint>> hintedGuidePoints;

    /// Every active guide point under `level` (15 levels) that does not hide its hint gets one.
    void updateGuidePoints(BlendShapeLevel& level);
    /// Shows the button of `type` for `behavior` unless the level is finished; the continue
    /// button only while its placement is ready, the skip button only while the continue
    /// button is not showing.
    void showContinueButton(ContinueButtonBehavior* behavior, ContinueButtonType type);
    /// Hides the continue tip and the skip button (the continue button stays as it is).
    void hideContinueButton();
    void handleLevelFinished() { hideContinueButton(); }

    static void describe(engine::TypeBuilder<BlendShapeGameplayUI>& type);

private:
    static bool isActive(const engine::Ref<engine::Button>& button);
};

}  // namespace posegame
