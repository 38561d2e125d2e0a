#pragma once
// The game-over screen of the game (GameManager.gameOverUiPrefab): the failed level stays
// behind it; it offers the restart, a rewarded skip of the level ("pass_mfzs") and, on special
// levels, an exit. Created by GameManager; main thread.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace posegame {

class BlendShapeGameOverUI : public UIManager {
public:
    static constexpr const char* kSkipPlacement = "pass_mfzs";

    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::SceneObject> exitButtonPanel;
    engine::Ref<engine::Text> titleText;

    /// The failure statistics, the banner; the skip button hidden while its placement is not
    /// ready.
    void onEnable() override;

    /// Asks for the skip placement, once until it answers; when it pays out the level counts
    /// as passed.
    void handleSkipButtonClicked();
    /// The skip's reward: the skipped event, then the next level with the number advanced.
    /// Once.
    void handleRewardGranted();
    /// The current level number loads. Once.
    void handleExitClick();

    static void describe(engine::TypeBuilder<BlendShapeGameOverUI>& type);

protected:
    /// The exit panel on special levels only, the level's FailUICustomization, the sound
    /// "Fail", then the base screen start.
    engine::Routine startScreen() override;

private:
    static void onSkipRewarded(engine::Ref<BlendShapeGameOverUI> screen);

    bool skipRequested_ = false;
};

}  // namespace posegame
