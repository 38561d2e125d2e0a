#pragma once
// The store screen, from which the player reaches every special pack: five tabs (VIP rewards,
// pole dancing, love poses, challenges, couple dancing), each a panel of level buttons, with a
// reward scene and title at the top. Created by the game controller (showStoreUi), which
// returns it so that the caller can choose the tab and the automatic claim before it starts.
// When it starts it marks the tab buttons of the packs with news, opens the chosen tab (the
// challenges instead of the VIP tab while no VIP reward was reached), hides the tab buttons of
// packs not on offer, and half a second later clears every pack's mark. The publisher's
// message slot is hidden while it is enabled. Closing it goes on with the main levels. Main
// thread.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/screens/UIManager.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace posegame {

class ExpandableTabButton;
class Level;
class UIStorePanel;

class UIStore : public UIManager {
public:
    /// The store's tabs, in the order the Parts number them.
    enum class LevelPackSelection {
        VIP = 0,
        PoleDancing = 1,
        LovePoses = 2,
        Challenges = 3,
        CoupleDancing = 4
    };

    /// Seconds after the start before the packs' marks are cleared.
    static constexpr float kClearMarksDelay = 0.5f;

    engine::Ref<UIStorePanel> vipStorePanel;
    engine::Ref<UIStorePanel> poleDancingStorePanel;
    engine::Ref<UIStorePanel> lovePosesStorePanel;
    engine::Ref<UIStorePanel> challengesPanel;
    engine::Ref<UIStorePanel> coupleDancingStorePanel;
    engine::Ref<ExpandableTabButton> vipStoreButton;
    engine::Ref<ExpandableTabButton> poleDancingStoreButton;
    engine::Ref<ExpandableTabButton> lovePosesStoreButton;
    engine::Ref<ExpandableTabButton> challengesStoreButton;
    engine::Ref<ExpandableTabButton> coupleDancingStoreButton;
    engine::Ref<engine::Text> title;
    /// The reward scene now shown (made from a template), or none.
    engine::Ref<engine::SceneObject> currentRewardScene;
    /// The tab to open; set by whoever opens the store, before it starts.
    LevelPackSelection levelPackSelection = LevelPackSelection::VIP;
    /// The opened pack tab performs its claim at once (the ad was watched on the offer screen).
    bool autoClickClaimButtonOnStart = false;
    engine::Ref<engine::Image> rewardSilhouetteImage;
    engine::Ref<engine::Image> rewardSilhouetteOutlineImage;
    /// The picture behind the reward scene, shown while one is.
    engine::Ref<engine::Image> rewardSceneImage;

    /// Hides the native message slot.
    void onEnable() override;

    // The tab buttons: each hides every panel, collapses every tab button and tells every
    // panel it was left, then shows its own panel, expands its button and tells the panel.
    void handleVIPStoreButtonClick();
    void handlePoleDancingStoreButtonClick();
    void handleCoupleDancingStoreButtonClick();
    void handleLovePosesStoreButtonClick();
    void handleChallengesStoreButtonClick();
    /// Opens `tab` by its button's handler.
    void openTab(LevelPackSelection tab);

    /// Marks the template special and loads it through a transition.
    void loadSpecialLevel(Level* levelPrefab);
    /// Goes on with the main levels.
    void handleCloseClick();
    void setTitle(const std::string& text);
    /// Destroys the shown reward scene (hiding the raw image); with a template, hides the
    /// silhouettes, creates the scene as a child of the store at the origin and shows the raw
    /// image. Returns the new scene, or nullptr.
    engine::SceneObject* setRewardScenePrefab(engine::SceneObject* rewardScenePrefab);
    /// Shows both silhouette images with `sprite`; the first fills to `ratioCompleted`
    /// clamped to 0..1.
    void showRewardSilhouette(const std::string& sprite, float ratioCompleted);
    /// Activates the first exclamation-mark sprite under `button` (three levels deep,
    /// inactive objects included).
    void showExclamationMark(engine::SceneObject& button);

    static void describe(engine::TypeBuilder<UIStore>& type);

protected:
    engine::Routine startScreen() override;

private:
    void selectTab(UIStorePanel* panel, ExpandableTabButton* button);
    void markTabButtons();
    void hideTabButtons();
    engine::Routine clearMarksAfterDelay();
};

}  // namespace posegame
