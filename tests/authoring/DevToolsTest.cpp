/*
 * Drives the debug console, the keyboard console and the screenshot recorder through a simulated
 * world, with their files kept in a temporary folder of this process. The base fixture sets that
 * folder and the feature flags before a test adds its component, and frames then advance the time
 * and the key input. The console tests call the toggles directly and read back the texts, flags
 * and stored preferences. The recorder tests add a camera and small picture sizes, then compare
 * names, bytes and files on disk. Shots are written in the background, so finishWriting has to run
 * before a test looks at the files.
 */
#include "authoring/devtools/DebugConsole.h"
#include "authoring/devtools/ProductionDebugConsoleUI.h"
#include "authoring/devtools/ScreenshotRecorder.h"
#include "engine/device/Device.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerDebugUI.h"
#include "shell/coins/CurrencyManager.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

// Tests of one process share the same data path, so the folder is removed both before and after
// each of them; files left behind would change the numbers the recorder picks.
class DevToolsTest : public ShellFixture {
protected:
    DevToolsTest() {
        // The flags must exist before a console opens, because the tests reach them through
        // FeatureFlags::Instance.
        world.createObject("FeatureFlags").addComponent<FeatureFlags>();
        fs::remove_all(data);
        world.service<engine::Device>().setDataFolder(data);
    }
    ~DevToolsTest() override { fs::remove_all(data); }

    // The texts are assigned before the frame, in which the console starts and fills them in. The
    // one-second guard on the toggles counts from about here.
    ProductionDebugConsoleUI& openConsole() {
        auto& console = world.createObject("Console").addComponent<ProductionDebugConsoleUI>();
        console.abLevelOrderText = &text("Level Order");
        console.abEasierGameText = &text("Easier");
        console.versionText = &text("Version");
        console.levelCompatibilityVersionText = &text("Compatibility");
        world.frame();
        return console;
    }
    engine::Text& text(const std::string& name) {
        return world.createObject(name).addComponent<engine::Text>();
    }
    // Down and up go into separate frames, so each call is a complete stroke and the same key can
    // go down anew in the next call.
    void press(KeyCode key) {
        auto& input = world.service<engine::Input>();
        input.queue(engine::InputEvent::keyEvent(engine::InputEventKind::KeyDown, key));
        world.frame();
        input.queue(engine::InputEvent::keyEvent(engine::InputEventKind::KeyUp, key));
        world.frame();
    }

    // The process id keeps test processes that run side by side out of each other's files. As a
    // member initializer this is ready before the constructor body uses it.
    fs::path data = fs::temp_directory_path() / ("posegame-devtools-" + std::to_string(getpid()));
};

TEST_F(DevToolsTest, TogglesWaitOneSecondThenFlipSaveAndShowTheSwitch) {
    ProductionDebugConsoleUI& console = openConsole();
    FeatureFlags& flags = *FeatureFlags::Instance;
    EXPECT_EQ(console.abLevelOrderText->text(), "AB: Level Order: OFF");
    EXPECT_EQ(console.versionText->text(),
              "v" + world.service<engine::Device>().applicationVersion());
    EXPECT_EQ(console.levelCompatibilityVersionText->text(), "Compatibility Version: 2 (prod)");

    world.frames(30);  // half a second after the start
    console.toggleABLevelOrderText();
    EXPECT_FALSE(flags.abLevelOrder);
    EXPECT_EQ(console.abLevelOrderText->text(), "AB: Level Order: OFF");
    EXPECT_FALSE(prefs().hasKey(FeatureFlags::AB_LEVEL_ORDER_CONFIG_KEY));

    // With the 30 frames before, 61 frames of a sixtieth of a second have passed, just over the
    // guard's second.
    world.frames(31);
    EXPECT_TRUE(console.validate());
    console.toggleABLevelOrderText();
    EXPECT_TRUE(flags.abLevelOrder);
    EXPECT_EQ(console.abLevelOrderText->text(), "AB: Level Order: ON");
    console.toggleABLevelOrderText();
    EXPECT_FALSE(flags.abLevelOrder);
    // The switch has gone ON, OFF and now ON again, so the stored value that loadState reads below
    // is true.
    console.toggleABLevelOrderText();

    // A new life of the flags: the level order was stored, the easier game is forced on.
    console.toggleABEasierGameText();
    EXPECT_EQ(console.abEasierGameText->text(), "AB: Easier Game: OFF (until restart)");
    // Reading the state again stands for a restart: the OFF of the easier game was not kept, while
    // the level order was.
    flags.loadState();
    EXPECT_TRUE(flags.abLevelOrder);
    EXPECT_TRUE(flags.easierGame);
}

TEST_F(DevToolsTest, CoinsComeAtOnceAndTheAdViewTogglesAfterTheGuard) {
    engine::SceneObject& holder = world.createObject("Ads");
    engine::SceneObject& view = world.createObject("Ad Debug", &holder.transform());
    view.setActive(false);
    view.addComponent<AdManagerDebugUI>();
    auto& coins = world.createObject("Coins").addComponent<CurrencyManager>();
    ProductionDebugConsoleUI& console = openConsole();
    int before = coins.getCurrencyCount();
    console.clickAddCoinsText();
    EXPECT_EQ(coins.getCurrencyCount(), before + 300);
    console.clickAddCoinsText();
    EXPECT_EQ(coins.getCurrencyCount(), before + 600);
    EXPECT_EQ(prefs().getInt("CurrencyCount"), before + 600);
    // The console is one frame old, so this call is refused, although the coins above came without
    // a wait. After 61 more frames the same call switches the view on.
    console.showAdStats();
    EXPECT_FALSE(view.activeSelf());
    world.frames(61);
    console.showAdStats();
    EXPECT_TRUE(view.activeSelf());
}

TEST_F(DevToolsTest, KeyboardConsoleSendsWordsAndRemembersTheLine) {
    engine::SceneObject& object = world.createObject("Console");
    auto& field = object.addComponent<engine::InputField>();
    auto& console = object.addComponent<DebugConsole>();
    std::vector<std::vector<std::string>> sent;
    auto connection = console.events.connect(
        [&](const DebugConsoleEvent& event) { sent.push_back(event.words); });
    world.frame();

    // Single separators split the line, tab included, and runs are not merged: the second of the
    // two spaces yields the empty word between "load" and "level".
    field.setText("load  level\t3");
    press(KeyCode::Return);
    field.setText("");
    press(KeyCode::Return);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0], ::testing::ElementsAre("load", "", "level", "3"));
    EXPECT_THAT(sent[1], ::testing::ElementsAre(""));
    field.setText("typing");
    press(KeyCode::UpArrow);
    EXPECT_EQ(field.text(), "");
    // The default "none" would come back if no line had been stored, which tells a stored line
    // from a missing key.
    EXPECT_EQ(prefs().getString("LastDebugCommand", "none"), "");
}

class ScreenshotRecorderTest : public DevToolsTest {
protected:
    ScreenshotRecorderTest() {
        engine::SceneObject& camera = world.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        // One size of 2x2 makes one file per shot, so counting files counts shots.
        recorder.captureWidths = {2};
        recorder.captureHeights = {2};
    }
    fs::path folder() const { return data / "screenshots"; }
    // The content "old" lets a test see whether the recorder has replaced the file.
    void touch(const std::string& name) {
        fs::create_directories(folder());
        std::ofstream(folder() / name) << "old";
    }

    // Initialized after the base constructor has set the data folder and before this class's
    // constructor body sets the sizes.
    ScreenshotRecorder& recorder =
        world.createObject("Recorder").addComponent<ScreenshotRecorder>();
};

TEST_F(ScreenshotRecorderTest, NumbersFollowTheFilesThereAndNeverReuseOne) {
    for (const char* name : {"screen_2x2_0.ppm", "screen_2x2_1.ppm", "screen_2x2_2.ppm",
                             "screen_2x2_0.png", "screen_8x8_4.ppm"}) {
        touch(name);
    }
    // Numbers 0 to 2 are taken for this size, which gives 3. The 8x8 call goes on with 4, finds
    // that file and ends at 5, although 0 to 3 are free in its size.
    EXPECT_EQ(recorder.uniqueFilename(2, 2), (folder() / "screen_2x2_3.ppm").string());
    // The counter is shared by every size; a number whose file is there is skipped.
    EXPECT_EQ(recorder.uniqueFilename(8, 8), (folder() / "screen_8x8_5.ppm").string());
}

TEST_F(ScreenshotRecorderTest, PpmHasAHeaderThreeChannelsAndRowsFromTheTop) {
    engine::Texture2D picture(2, 2);
    picture.setPixel(0, 0, {1, 0, 0, 1});  // bottom left
    picture.setPixel(1, 1, {0, 0, 1, 1});  // top right
    std::vector<uint8_t> bytes = recorder.encode(picture);
    std::string header = "P6\n2 2\n255\n";
    ASSERT_EQ(bytes.size(), header.size() + 12);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + header.size()), header);
    std::vector<uint8_t> pixels(bytes.begin() + header.size(), bytes.end());
    // Four pixels of three bytes, top row first: black, blue, then red, black. The texture counts
    // y from the bottom, so the red pixel set at (0, 0) comes third.
    EXPECT_THAT(pixels, ::testing::ElementsAre(0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0));

    recorder.format = ScreenshotRecorder::Format::RAW;
    EXPECT_EQ(recorder.encode(picture).size(), 12u);
    // With transparency the raw bytes equal the texture's own, so alpha stays in and the rows are
    // not turned over.
    recorder.transparentBackground = true;
    EXPECT_EQ(recorder.encode(picture), picture.pixels());
}

TEST_F(ScreenshotRecorderTest, WritersAreJoinedAndReportWhatTheyWrote) {
    recorder.format = ScreenshotRecorder::Format::PNG;
    // Widths and heights pair up by index: one shot writes a 4x3 and a 2x2 picture.
    recorder.captureWidths = {4, 2};
    recorder.captureHeights = {3, 2};
    recorder.CaptureScreenshot();
    std::vector<ScreenshotRecorder::Written> written = recorder.finishWriting();
    ASSERT_EQ(written.size(), 2u);
    for (const auto& file : written) {
        EXPECT_EQ(file.error, "");
        EXPECT_EQ(fs::file_size(file.file), file.bytes);
        // The loop takes references, so the address tells the first entry, 4 wide, from the
        // second, 2 wide.
        EXPECT_EQ(engine::ImageCodec::readFile(file.file).width(), &file == &written[0] ? 4 : 2);
    }
}

TEST_F(ScreenshotRecorderTest, AnOverrideNameNeverWritesOverAFileOrLeavesTheFolder) {
    engine::LogCapture log;
    touch("store.ppm");
    recorder.overrideFileName = "store.ppm";
    recorder.CaptureScreenshot();
    EXPECT_TRUE(recorder.finishWriting().empty());
    EXPECT_TRUE(log.mentions("exists or is being written"));
    std::ifstream old(folder() / "store.ppm");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");

    // Joined to the screenshots folder this name would point one level up, into the data folder
    // itself, so that is where the test looks.
    recorder.overrideFileName = "../escape.ppm";
    recorder.CaptureScreenshot();
    EXPECT_TRUE(recorder.finishWriting().empty());
    EXPECT_FALSE(fs::exists(data / "escape.ppm"));
}

TEST_F(ScreenshotRecorderTest, HoldingKShootsOnlyWhenTheKeyGoesDown) {
    auto& input = world.service<engine::Input>();
    input.queue(engine::InputEvent::keyEvent(engine::InputEventKind::KeyDown, KeyCode::K));
    // No KeyUp is queued, so the key stays down through all five frames and only the first may
    // shoot.
    world.frames(5);
    recorder.finishWriting();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace posegame::testing
