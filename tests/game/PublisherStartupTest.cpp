// The game scene booted with a phone's device file: the publisher layer is live in it.

#include "engine/android/AndroidBridge.h"
#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfile.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "publisher/adapter/ZORAManager.h"
#include "publisher/zq/CoreManager.h"
#include "shell/level/LevelDefinitionList.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace posegame {
namespace {

// Starts each test from an empty world and lets it choose the phone, since the profile decides
// what the publisher layer is told.
class PublisherStartupTest : public ::testing::Test {
protected:
    // The runtime goes in after GameBoot is built and before startGame, so the scene starts
    // against the given profile. GameBoot is a local and ends with this call, while the world
    // member keeps the scene; the returned manager is valid as long as that scene is.
    GameManager& boot(const engine::DeviceProfile& profile) {
        GameBoot::Options options;
        options.contentRoot = engine::testing::sourceDir() / "content";
        options.persistent = false;
        GameBoot game(world, options);
        world.service<engine::AndroidBridge>().setRuntime(
            std::make_unique<engine::DeviceJavaRuntime>(profile));
        game.startGame();
        world.frames(2);
        return *GameManager::Instance;
    }

    engine::testing::TestWorld world;
};

TEST_F(PublisherStartupTest, TheConfigurationAnswerOnOppoPutsTheAbListInForce) {
    engine::DeviceProfile oppo =
        engine::DeviceProfile::loadFile(engine::testing::sourceDir() / "docs/devices/oppo.json");
    // The file is read from the documentation folder; this stops the test early if it no longer
    // describes the phone that the checks below assume.
    ASSERT_EQ(oppo.channel, "oppo");
    GameManager& game = boot(oppo);
    ASSERT_NE(ZORAManager::instance.get(), nullptr);
    // The value 1 has arrived within the two frames of boot, and it is what moves the game from
    // the black list to the regular ones.
    EXPECT_EQ(ZORAManager::instance->mggq_V, 1);
    EXPECT_EQ(ZORAManager::instance->lawd_V, 1);
    EXPECT_TRUE(ZORAManager::instance->GetOppoChannel());
    // Without this check the comparison below would also hold if both references were null.
    EXPECT_NE(game.levels.get(), nullptr);
    EXPECT_EQ(game.levels, game.levelsA);
    ASSERT_NE(world.find("CoreManager"), nullptr);  // made on first use, kept across scenes
    EXPECT_TRUE(world.find("CoreManager")->keepAcrossScenes());
}

TEST_F(PublisherStartupTest, WithoutAConfigurationAnswerTheRestrictedListStays) {
    // The profile does carry mggq as "1", but with "answer" set to "none" it is not delivered. The
    // value in the adapter therefore stays 0, which shows that the answer counts and not the mere
    // presence of the setting.
    engine::DeviceProfile silent = engine::DeviceProfile::parse(
        R"({"channel": "oppo", "gameConfig": {"answer": "none", "values": {"mggq": "1"}}})",
        "inline");
    GameManager& game = boot(silent);
    // About a second more, so that an answer arriving late would also be noticed.
    world.frames(60);
    EXPECT_EQ(ZORAManager::instance->mggq_V, 0);
    EXPECT_EQ(game.levels, game.blackLevels);
}

}  // namespace
}  // namespace posegame
