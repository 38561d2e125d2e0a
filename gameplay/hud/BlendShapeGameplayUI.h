#pragma once
// The heads-up display over a playable level: title and thumbnail, the start panel, a hint
// circle over every guide point and a text for every level message, the continue and skip
// buttons the steps of the chain ask for, the store, story, settings and restart buttons and
// the debug navigation; on its base, the bubbles over characters. Lives with the gameplay
// screen and reaches the controller through it; found by a scene search. It does not yet hide
// the continue button under a meta canvas. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/ContinueButtonBehavior.h"
#include "gameplay/hints/GuidePointSprite.h"
#include "gameplay/hud/MessageFeedbackText.h"
#include "gameplay/hud/SpeechBubbleUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace posegame {

class BlendShapeLevel;
class GameFlow;
class LevelThumbnail;
class UIManager;

class BlendShapeGameplayUI : public SpeechBubbleUI {
public:
    /// The rewarded placement behind the continue button.
    static constexpr const char* kContinuePlacement = "dj_mfzs";
    /// The placement whose readiness the story button needs.
    static constexpr const char* kStoryPlacement = "level_win_mfzs";
    /// Seconds after enabling before the continue tip shows.
    static constexpr float kContinueTipDelay = 10;
    /// Seconds of the continue or skip button's slide-in.
    static constexpr float kSlideInDuration = 0.5f;
    /// In free channels, seconds after the start before the meta buttons show again.
    static constexpr float kFreeChannelButtonsDelay = 1;
    /// Up to this level number the story button stays hidden outside free channels.
    static constexpr int kLastLevelWithoutStory = 10;

    /// Hint-circle templates (inactive children of the HUD): the thick one is used while the
    /// feature flag useThickerCircleHints is on.
    engine::Ref<GuidePointSprite> thinGuidePointImage;
    engine::Ref<GuidePointSprite> thickGuidePointImage;
    /// Template of the text shown for each MessageFeedback of the level.
    engine::Ref<MessageFeedbackText> messageFeedbackText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> skipButton;
    /// Shown 10 s after the HUD is enabled.
    engine::Ref<engine::SceneObject> continueTip;
    /// The behaviour that asked for the button shown now, or none.
    engine::Ref<ContinueButtonBehavior> continueButtonBehavior;
    engine::Ref<engine::Image> levelThumbnailContainer;
    engine::Ref<engine::Image> levelThumbnailImage;
    engine::Ref<engine::Button> vipButton;
    engine::Ref<engine::Button> storyButton;
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> startButton;
    /// Hidden in the template; shown under the flag showDebugLevelNavigationButtons.
    engine::Ref<engine::Button> debugNavigationLeftButton;
    engine::Ref<engine::Button> debugNavigationRightButton;
    engine::Ref<engine::Button> debugNavigationCutSceneRightButton;
    /// The start panel, hidden by the start button.
    engine::Ref<engine::SceneObject> mainPanelRoot;
    // Kept for the templates that set them; no operation reads them.
    bool touchEnabled = true;
    engine::Ref<UIManager> settingsUiPrefab;

    /// Creation hook: the level's title and hints; the continue button hidden unless its
    /// placement is ready; the continue tip and the skip button hidden.
    void awake() override;
    /// The start button's listener (added once), the start panel, the banner and the tip's
    /// timer.
    void onEnable() override;
    /// First frame: which of the store, story, settings, restart and debug buttons show.
    void start() override;

    /// Replaces the hint circles and message texts for `level`, then shows its thumbnail.
    void updateGuidePoints(BlendShapeLevel& level);
    /// Destroys every hint circle under the HUD (5 levels) except the templates, at the end
    /// of the frame.
    void hideAllGuidePointSprites();
    /// The hint-circle template in force (see thickGuidePointImage), or nullptr.
    GuidePointSprite* getGuidePointSprite() const;
    /// Hides the story button, then shows the button of `type` for `behavior` with its slide-in
    /// unless the level is finished; the continue button only while its placement is ready,
    /// the skip button only while the continue button is not showing.
    void showContinueButton(ContinueButtonBehavior* behavior, ContinueButtonType type);
    /// Hides the continue tip and the skip button (the continue button stays as it is).
    void hideContinueButton();
    void handleLevelFinished() { hideContinueButton(); }
    /// Hides the VIP button outside free channels.
    void hideVipButton();
    void doHideVipButtonWithDelay(float delay);
    /// Hides the story button outside free channels up to level number 10.
    void hideStoryButton();

    // Button handlers.
    void handleStartButtonClicked();
    /// The rewarded "dj_mfzs"; its reward runs the stored behaviour, or advances the level
    /// without one.
    void handleContinueButtonClicked();
    void handleSkipButtonClicked();
    void handleSettingsClick();
    void handleVipButtonClick();
    /// Opens the love story's latest level.
    void handleStoryButtonClick();
    void loadPrevLevel();
    void loadNextLevel();
    void debugAdvanceCutScene();

    /// The HUD among the scene roots and their children, or nullptr.
    static BlendShapeGameplayUI* findNear(engine::World& world);

    static void describe(engine::TypeBuilder<BlendShapeGameplayUI>& type);

private:
    void addGuidePointSprites(BlendShapeLevel& level);
    void addMessageFeedbackTexts(BlendShapeLevel& level);
    void showLevelThumbnail(BlendShapeLevel& level);
    void playThumbnailDelay(const LevelThumbnail& thumbnail);
    void slideIn(engine::Button& target);
    void rewardContinue();
    GameFlow* controller() const;
    engine::Routine showContinueTipAfterDelay();
    engine::Routine hideVipButtonAfter(float delay);
    engine::Routine showMetaButtonsAfterDelay();
    static bool isActive(const engine::Ref<engine::Button>& button);

    bool startListenerAdded_ = false;
};

}  // namespace posegame
