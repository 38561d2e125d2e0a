/*
 * Checks the simulated device's default state, its quit requests and how it picks and creates its
 * data folder. The fixture gives each test the device of a fresh world and a scratch path of its
 * own, which is removed afterwards. Setting a folder only stores the choice; asking for it creates
 * the directory.
 */
#include "engine/device/Device.h"

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Device& device = world.service<Device>();
    // Process id and test name keep tests that run in parallel out of each other's files.
    fs::path scratch = fs::temp_directory_path() /
                       ("posegame-device-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void TearDown() override { fs::remove_all(scratch); }
};

TEST_F(DeviceTest, DefaultsAreThoseOfAnAndroidPhoneOnline) {
    EXPECT_TRUE(device.isInternetReachable());
    EXPECT_FALSE(device.isEditor());
    EXPECT_EQ(device.platformName(), "Android");
    EXPECT_GT(device.androidSdkLevel(), 25);
    EXPECT_FALSE(device.isQuitRequested());
    device.setInternetReachable(false);
    device.requestQuit();
    device.requestQuit();
    EXPECT_FALSE(device.isInternetReachable());
    EXPECT_TRUE(device.isQuitRequested());
    // Both requests are counted, although the flag was already set by the first.
    EXPECT_EQ(device.quitRequestCount(), 2);
}

TEST_F(DeviceTest, ExplicitDataFolderIsCreatedOnFirstUse) {
    fs::path folder = scratch / "nested" / "data";
    device.setDataFolder(folder);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(device.dataFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DeviceTest, DefaultDataFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, because setenv may invalidate the pointer from
    // getenv. Afterwards the pointer serves only as a null test that separates an unset variable
    // from an empty one.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    device.setDataFolder(std::nullopt);
    fs::path folder = device.dataFolder();
    old ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, scratch / "posegame");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DeviceTest, UncreatableDataFolderIsReportedNotThrown) {
    fs::create_directories(scratch);
    std::ofstream(scratch / "file") << "x";
    // A regular file stands where a parent directory would be needed, so creation must fail. The
    // path is still returned.
    device.setDataFolder(scratch / "file" / "data");
    LogCapture log;
    EXPECT_EQ(device.dataFolder(), scratch / "file" / "data");
    EXPECT_TRUE(
        log.mentions("Cannot create the data folder " + (scratch / "file" / "data").string()));
}

}  // namespace
}  // namespace engine
