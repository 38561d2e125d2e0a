// The HUD's progress bar: the fill follows the bound provider and the level numbers beside it
// come from the screen's controller.
#include "gameplay/progress/ProgressManager.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "gameplay/progress/CustomValueProgressProvider.h"
#include "shell/level/Level.h"
#include "shell/screens/UIManager.h"
#include "tests/gameplay/LevelFixture.h"

namespace posegame::testing {
namespace {

class ProgressManagerTest : public LevelFixture {
protected:
    // Builds the scene the bar expects: a provider with a quarter of the progress left, a game on
    // level 7 and a HUD holding the bar's parts. The tests add the ProgressManager afterwards and
    // pass it none of these, so everything must exist before it does.
    ProgressManagerTest() {
        goal = &world.createObject("Goal").addComponent<CustomValueProgressProvider>();
        goal->progress = 0.25f;
        engine::SceneObject& gameObject = world.createObject("GameManager");
        // Inactive while the component is added and disabled; activating afterwards leaves the
        // object active with the GameManager still disabled.
        gameObject.setActive(false);
        game = &gameObject.addComponent<GameManager>();
        game->setEnabled(false);  // created, but its start-up never runs
        gameObject.setActive(true);
        game->levelIndex = 7;
        hud = &world.createObject("HUD");
        hud->addComponent<UIManager>().game = game;
        engine::SceneObject& container =
            world.createObject("ProgressBarContainer", &hud->transform());
        container.addComponent<engine::RectTransform>();
        engine::SceneObject& fillObject =
            world.createObject("LevelProgressBar", &container.transform());
        fill = &fillObject.addComponent<engine::RectTransform>();
        // The width of 400 is what the bar measures and later multiplies by the progress.
        fill->setSizeDelta({400, 20});
        from =
            &world.createObject("FromLevel", &container.transform()).addComponent<engine::Text>();
        to = &world.createObject("ToLevel", &container.transform()).addComponent<engine::Text>();
    }

    // Plain pointers to components and objects made in the world, all filled in by the
    // constructor.
    CustomValueProgressProvider* goal = nullptr;
    GameManager* game = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::Text* from = nullptr;
    engine::Text* to = nullptr;
};

TEST_F(ProgressManagerTest, TheFillsRightEdgeMovesInByProgressTimesTheBarsWidth) {
    auto& bar = hud->addComponent<ProgressManager>();
    // The provider and the width are already found when addComponent returns, before any frame.
    EXPECT_EQ(bar.progressProvider, goal);
    EXPECT_FLOAT_EQ(bar.progressBarWidth, 400);
    engine::Vec2 before = fill->offsetMax();
    world.frame();
    // 0.25 of 400 is 100, so the right edge sits 100 inside its anchor. Progress counts down to 0,
    // where the fill would reach full width. Only x may change; y keeps its earlier value.
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -100);
    EXPECT_FLOAT_EQ(fill->offsetMax().y, before.y);

    // With no provider there is nothing to show, so the whole container is switched off.
    bar.setProgressProvider(nullptr);
    EXPECT_FALSE(bar.progressBarContainer->sceneObject().activeSelf());
}

TEST_F(ProgressManagerTest, TheLevelNumbersAreTheLoadedLevelsOrElseThePlayersAndTheNext) {
    hud->addComponent<ProgressManager>();
    world.frame();
    // No level is loaded yet, so the numbers come from the game's levelIndex: 7 and the one after
    // it.
    EXPECT_EQ(from->text(), "7");
    EXPECT_EQ(to->text(), "8");

    auto& bar = *hud->getComponent<ProgressManager>();
    Level& loaded = world.createObject("Loaded").addComponent<Level>();
    loaded.levelIndex = 12;
    // A loaded level takes precedence over the game's own index, which is still 7. Calling the
    // handler directly refreshes both texts without a frame.
    game->level = &loaded;
    bar.handleLevelStarted();
    EXPECT_EQ(from->text(), "12");
    EXPECT_EQ(to->text(), "13");
}

}  // namespace
}  // namespace posegame::testing
