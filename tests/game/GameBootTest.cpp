/*
 * Boots the shipped game scene through GameBoot, without the loader's zoom, and checks that it
 * comes up complete. Each test fills the options, builds the boot on a fresh world, calls
 * startGame and then runs frames, since the level appears a frame or two after the scene. The log
 * capture is set up before the boot, so messages from the boot itself are covered by the checks
 * for zero errors.
 */
#include "authoring/devtools/ProductionDebugConsoleUI.h"
#include "engine/device/Device.h"
#include "engine/western/WesternSdk.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using engine::LogLevel;

// The bundled game scene, booted as the posegame app does it (preferences in memory).
TEST(GameBootTest, TheGameSceneBootsAndLoadsLevelOne) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    GameBoot::Options options;
    options.contentRoot = sourceDir() / "content";
    options.persistent = false;
    GameBoot boot(world, options);
    boot.startGame();
    // Checked before a frame has run: the SDK is ready as soon as startGame returns.
    EXPECT_TRUE(world.service<engine::WesternSdk>().isReady());
    world.frames(2);

    GameManager* game = GameManager::Instance.get();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getLoadedLevel(), nullptr);
    // The suffix shows that the level in play is an instance of its template, not the template
    // itself.
    EXPECT_TRUE(game->getLoadedLevel()->name().ends_with("(Clone)"));
    EXPECT_EQ(game->getLevelIndex(), 1);
    EXPECT_EQ(game->levels, game->blackLevels);  // the publisher has not answered
    EXPECT_TRUE(log.contains(LogLevel::Info, "Loading level 1"));
    EXPECT_EQ(log.count(LogLevel::Error), 0);

    // With the 2 frames above this makes 187, about 3.1 s of game time, by which the feature flags
    // must have finished initializing.
    world.frames(185);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Done initializing feature flags..."));
}

// The shipped console template opens over the game under the developer setting, its lines
// filled from the switches.
TEST(GameBootTest, TheShippedDebugConsoleOpensForDevelopers) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    GameBoot::Options options;
    options.contentRoot = sourceDir() / "content";
    options.persistent = false;
    // Set before the boot is built, because the options are handed over in its constructor.
    options.developerTools = true;
    GameBoot boot(world, options);
    boot.startGame();
    world.frames(2);
    GameManager::Instance->showProductionDebugConsole();
    // The console is requested between frames and gets two of them to appear and fill its lines
    // before they are read.
    world.frames(2);
    auto* console = world.findObjectOfType<ProductionDebugConsoleUI>();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->abLevelOrderText->text(), "AB: Level Order: OFF");
    EXPECT_EQ(console->abEasierGameText->text(), "AB: Easier Game: ON (until restart)");
    // The expected text is built from the device's own version, so this test needs no change when
    // the version does. The check for an empty string keeps a bare "v" from passing.
    const std::string& version = world.service<engine::Device>().applicationVersion();
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(console->versionText->text(), "v" + version);
    // The console is an extra layer: the manager's ui still points at the screen beneath it.
    EXPECT_NE(GameManager::Instance->ui.get(), console);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace posegame::testing
