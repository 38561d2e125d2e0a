#pragma once
// The hidden tester screen of the shipped game, opened by the settings panel's hidden tap
// where DeveloperSettings allows it: the app and compatibility versions, one line per A/B and
// behaviour switch of FeatureFlags with a toggle each (saved at once; the lines of switches
// that are not kept across a restart say "(until restart)"), 300 coins per tap and the ad
// debug view. Toggles and the ad view are ignored during the first second, so the tap that
// opened it changes nothing. A screen over whatever is shown; main thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "shell/screens/UIManager.h"

#include <string>

namespace posegame {

class FeatureFlags;

class ProductionDebugConsoleUI : public UIManager {
public:
    /// Seconds of game time after the start before toggles act.
    static constexpr float kGuardSeconds = 1.0f;
    static constexpr int kCoinsPerClick = 300;
    /// The content type of the ad manager's debug view (it lives in the controller's folder).
    static constexpr const char* kAdDebugViewType = "AdManagerDebugUI";

    engine::Ref<engine::Text> abUnlocksText;
    engine::Ref<engine::Text> abMetaAndCurrencyText;
    engine::Ref<engine::Text> abLevelOrderText;
    engine::Ref<engine::Text> abThickerCirclesText;
    engine::Ref<engine::Text> abEasierGameText;
    engine::Ref<engine::Text> indicatorsFollowLimbsText;
    engine::Ref<engine::Text> simplerCircleGradientText;
    engine::Ref<engine::Text> extraHapticsText;
    engine::Ref<engine::Text> wifiRequiredText;
    engine::Ref<engine::Text> adBeforeWinText;
    engine::Ref<engine::Text> abCurrencyMultiplierText;
    engine::Ref<engine::Text> abStoryEarlierText;
    engine::Ref<engine::Text> abDynamicDifficultyText;
    engine::Ref<engine::Text> abReplayButtonText;
    engine::Ref<engine::Text> noAdAfterStoryLevelText;
    engine::Ref<engine::Text> delay30AfterRVText;
    engine::Ref<engine::Text> showGemButtonText;
    engine::Ref<engine::Text> storyVeryEarlyText;
    engine::Ref<engine::Text> adAfterFailText;
    engine::Ref<engine::Text> adAfterUnlockText;
    engine::Ref<engine::Text> dynamicCutSceneSkipText;
    engine::Ref<engine::Text> lessNoisyStoreText;
    engine::Ref<engine::Text> squidEarlyText;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> levelCompatibilityVersionText;
    /// Game time (seconds) when the console started.
    float startTimestamp = 0;

    /// Timestamp, switch lines and version lines, then the screen's own opening.
    void start() override;

    /// Every switch line: its label, then "ON" or "OFF".
    void refreshText();
    /// At least kGuardSeconds of game time since the start.
    bool validate() const;
    /// Adds kCoinsPerClick coins through the CurrencyManager; no guard.
    void clickAddCoinsText();
    /// Shows or hides the ad manager's debug view (a root or a root's child carrying a
    /// kAdDebugViewType, inactive ones included); nothing when there is none.
    void showAdStats();

    void toggleABMetaAndCurrencyText();
    void toggleABLevelOrderText();
    void toggleABUnlocksText();
    void toggleABCircleThickness();
    void toggleABEasierGameText();
    void toggleIndicatorsFollowLimbsText();
    void toggleSimplerCircleGradientText();
    void toggleExtraHapticsText();
    void toggleABWifiRequiredText();
    void toggleABAdBeforeWinText();
    void toggleABCurrenctMultiplierText();
    void toggleABStoryEarlierText();
    void toggleABReplayButtonEarlierText();
    void toggleABDynamicDifficultyText();
    void toggleABnoAdAfterStoryLevelText();
    void toggleABdelay30AfterRVText();
    void toggleABshowGemButtonText();
    void toggleABStoryVeryEarlyTextText();
    void toggleABAdAfterFailTextText();
    void toggleABAdAfterUnlockText();
    void toggleABDynamicCutSceneSkipText();
    void toggleABLessNoisyStoreText();
    void toggleABSquidEarlyText();

    static void describe(engine::TypeBuilder<ProductionDebugConsoleUI>& type);

private:
    struct SwitchLine;
    static const SwitchLine kSwitches[];

    void toggle(int line);
    std::string lineText(const SwitchLine& line, const FeatureFlags& flags) const;
};

}  // namespace posegame
