/*
 * Follows start-up from the loader's logo zoom to a running level, with and without the SDK's
 * object, and once with a game scene that cannot be loaded. The fixture builds the world and its
 * boot but loads nothing, so each test picks its own entry: the boot scene, bootGame, or a bare
 * loader on an empty object. From there time moves by whole frames, and the checks read state
 * between steps, so the frame counts are chosen around the zoom of half a second and the short
 * delay after it. The captured log and the SDK's list of calls show what happened on the way.
 */
#include "game/CorvantideLoader.h"

#include "engine/analytics/Analytics.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/device/Device.h"
#include "engine/western/WesternSdk.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "publisher/western/CorvantideVantor.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace posegame {
namespace {

using engine::LogLevel;
using testing::sourceDir;

// One simulated frame in seconds. The timing checks allow 1.5 of these, 0.025 s, because an event
// is seen at the end of the frame in which it happens.
constexpr double kFrame = 1.0 / 60;

/// The bundled content in a World booted as the app does it, preferences in memory; no
/// scene is loaded and the SDK's object does not exist yet.
class CorvantideLoaderTest : public ::testing::Test {
protected:
    static GameBoot::Options options() {
        GameBoot::Options result;
        result.contentRoot = sourceDir() / "content";
        result.persistent = false;
        return result;
    }

    // Members are built in this order: boot's initializer needs world, and log stands before boot
    // so that errors raised while booting also count in the tests that expect none.
    engine::testing::TestWorld world;
    engine::LogCapture log;
    GameBoot boot{world, options()};
};

TEST_F(CorvantideLoaderTest, WithoutTheSdkObjectGameStillLoadsATenthOfASecondAfterTheZoom) {
    world.service<engine::AssetLibrary>().loadScene(GameBoot::kBootScene);
    engine::Ref<engine::SceneObject> logo(world.find("CorvantideLoader/Loading UI/Logo"));
    ASSERT_TRUE(logo);
    // Both times start at -1 for "not seen", so a zoom that does not happen fails the check
    // against 0.5 instead of passing by chance.
    double zoomedAt = -1;
    double gameAt = -1;
    for (int frame = 0; frame < 120 && gameAt < 0; ++frame) {
        world.frame();
        // The test on zoomedAt comes first, so logo is dereferenced only until the zoom has been
        // seen. The small margin below 1.1 absorbs float rounding at the end of the zoom.
        if (zoomedAt < 0 && logo->transform().localScale().x > 1.1f - 1e-4f) {
            zoomedAt = world.time().time();
        }
        if (GameManager::Instance) {
            gameAt = world.time().time();
        }
    }
    EXPECT_NEAR(zoomedAt, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(gameAt - zoomedAt, CorvantideLoader::kStartGameDelay, 1.5 * kFrame);
    EXPECT_EQ(CorvantideVantor::sdk(world), nullptr);
    EXPECT_NE(world.find("CorvantideLoader"), nullptr) << "the loader lives on";
    world.frames(3);
    EXPECT_NE(GameManager::Instance->getLoadedLevel(), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(CorvantideLoaderTest, TheGameBootsThroughTheBootSceneAsOnThePhone) {
    boot.bootGame();
    engine::WesternSdk* sdk = CorvantideVantor::sdk(world);
    ASSERT_NE(sdk, nullptr);
    // 20 frames are 0.33 s, still inside the half-second zoom, so neither the SDK nor the game may
    // have started.
    world.frames(20);
    EXPECT_TRUE(sdk->calls().empty()) << "the SDK starts after the logo's zoom";
    EXPECT_EQ(GameManager::Instance.get(), nullptr);

    // Now 40 frames, 0.67 s, have run: past the zoom at 0.5 s and the tenth of a second after it.
    world.frames(20);
    EXPECT_TRUE(CorvantideVantor::IsReady(world)) << "the desktop SDK is ready at once";
    ASSERT_NE(GameManager::Instance.get(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Found analytics helpers: 4"));
    world.frames(3);
    ASSERT_NE(GameManager::Instance->getLoadedLevel(), nullptr);
    // An assertion rather than an expectation, because the next lines index the second call.
    ASSERT_EQ(sdk->calls().size(), 2u);
    EXPECT_EQ(sdk->calls()[1].kind, engine::WesternSdkCallKind::LevelStarted);
    EXPECT_EQ(sdk->calls()[1].level, 1);
    const auto& events = world.service<engine::Analytics>().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].progression, std::vector<std::string>{"1"});

    // Held as a Ref, which turns false when the object is destroyed; that is how the end of the
    // fade is seen below.
    engine::Ref<engine::SceneObject> loadingScreen(world.find("CorvantideLoader/Loading UI"));
    EXPECT_FALSE(GameManager::Instance->isLoadingFished);
    world.frames(20);
    EXPECT_TRUE(GameManager::Instance->isLoadingFished) << "the bar fills over the game scene";
    world.frames(30);
    EXPECT_FALSE(loadingScreen) << "and fades out";
    EXPECT_NE(world.find("CorvantideLoader"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(CorvantideLoaderTest, WithoutALoadingBarItStartsAtOnceAndABadGameSceneIsReported) {
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / "corvantide-loader-content";
    std::filesystem::create_directories(root / "scenes");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader reads it. Opening it also truncates a file left by an earlier run.
    std::ofstream(root / "scenes" / "Game.json")
        << R"({ "roots": [ { "name": "Broken", "components": [ { "type": "NoSuchType" } ] } ] })";
    world.service<engine::AssetLibrary>().setContentRoot(root);
    // The result is dropped: the call is made so that the SDK is there before the loader runs.
    world.service<engine::WesternSdk>();

    world.createObject("Loader").addComponent<CorvantideLoader>();
    world.frame();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "CorvantideLoader on 'Loader' has no loading "
                             "bar; starting without its zoom"));
    EXPECT_TRUE(CorvantideVantor::IsReady(world));
    // Seven frames are 0.117 s, enough for the delay of a tenth of a second that still applies
    // without a zoom.
    world.frames(7);
    EXPECT_TRUE(log.mentions("CorvantideLoader: cannot load the scene Game: "));
    EXPECT_TRUE(log.mentions("NoSuchType"));
    EXPECT_TRUE(world.service<engine::Device>().isQuitRequested());
    EXPECT_NE(world.find("Loader"), nullptr);
}

}  // namespace
}  // namespace posegame
