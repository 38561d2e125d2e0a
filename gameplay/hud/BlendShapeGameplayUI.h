#pragma once
// The heads-up display over a playable level: its title, a hint circle over every guide point,
// and the continue and skip buttons the steps of the chain ask for. Found by a scene search
// (roots and their children); lives with the gameplay screen. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/ContinueButtonBehavior.h"
#include "gameplay/hints/GuidePointSprite.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class BlendShapeLevel;

class BlendShapeGameplayUI : public engine::Behaviour {
public:
    /// The rewarded placement behind the continue button.
    static constexpr const char* kContinuePlacement = "dj_mfzs";

    /// Hint-circle templates (inactive children of the HUD): the thick one is used while the
    /// feature flag useThickerCircleHints is on.
    engine::Ref<GuidePointSprite> thinGuidePointImage;
    engine::Ref<GuidePointSprite> thickGuidePointImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::SceneObject> continueTip;
    /// The behaviour that asked for the button shown now, or none.
    engine::Ref<ContinueButtonBehavior> continueButtonBehavior;

    /// Creation hook: with a BlendShapeLevel in the scene (roots and their children), shows its
    /// title when it has one and puts up its hint circles.
    void awake() override;

    /// Replaces the hint circles: every active guide point under `level` (15 levels) that
    /// does not hide its hint gets a copy of the template, following its control point.
    void updateGuidePoints(BlendShapeLevel& level);
    /// Destroys every hint circle under the HUD (5 levels) except the templates, at the end
    /// of the frame.
    void hideAllGuidePointSprites();
    /// The hint-circle template in force (see thickGuidePointImage), or nullptr.
    GuidePointSprite* getGuidePointSprite() const;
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
