/*
 * Checks how a level ends and how it finds its input. Finishing goes from the level to the
 * GameManager, which counts failures, reports analytics and swaps the screen. These tests run two
 * frames first, so that a level and its screen are loaded.
 */
#include "shell/input/InputManager.h"
#include "tests/shell/ShellFixture.h"

namespace posegame::testing {
namespace {

class LevelTest : public ShellFixture {};

// The first result wins: later calls return false, and a late failure does not reach the
// controller's count.
TEST_F(LevelTest, ALevelFinishesOnce) {
    GameManager& game = makeGame();
    world.frames(2);
    Level& level = *game.getLoadedLevel();
    EXPECT_TRUE(level.finishLevelWithSuccess());
    EXPECT_FALSE(level.finishLevelWithSuccess());
    EXPECT_FALSE(level.finishLevelWithFailure());
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(game.numberOfLevelFailsInARow, 0);
}

TEST_F(LevelTest, FailingTellsTheController) {
    GameManager& game = makeGame();
    game.gameOverUiPrefab = &makeTemplate<UIManager>("Game Over");
    world.frames(2);
    Level& level = *game.getLoadedLevel();
    // Taken before the failure, because `getUi` returns the new screen afterwards.
    engine::Ref<UIManager> gameplayScreen = game.getUi();
    level.forceFinishWithFailure();
    EXPECT_TRUE(level.isFinished());
    EXPECT_EQ(game.numberOfLevelFailsInARow, 1);
    ASSERT_NE(game.getUi(), nullptr);
    EXPECT_EQ(game.getUi()->name(), "Game Over(Clone)");
    EXPECT_TRUE(log.mentions("Issuing Level Failed analytics event: Level Index: 1"));
    // 0.4 s are 24 frames, so the old screen is checked at frame 23 and again at frame 25.
    world.frames(23);  // the replaced screen fades out for 0.4 s, then goes
    EXPECT_TRUE(gameplayScreen);
    world.frames(2);
    EXPECT_FALSE(gameplayScreen);
}

// The search reaches five generations below the level and stops before the sixth. A disabled
// manager is not found, even at depth 2.
TEST_F(LevelTest, TheLevelFindsItsActiveInputManagerWhenCreated) {
    struct Case {
        int depth;
        bool enabled;
        bool found;
    };
    for (Case c :
         {Case{0, true, true}, Case{5, true, true}, Case{6, true, false}, Case{2, false, false}}) {
        engine::SceneObject& root = world.createObject("Input Level");
        engine::SceneObject* node = &root;
        for (int i = 0; i < c.depth; ++i) {
            node = &world.createObject("Child", &node->transform());
        }
        node->addComponent<InputManager>().setEnabled(c.enabled);
        // The creation hook runs as the level component is added to the active object.
        EXPECT_EQ(root.addComponent<Level>().inputManager != nullptr, c.found) << c.depth;
    }
}

}  // namespace
}  // namespace posegame::testing
