// The shipped game scene's publisher overlay: the settings panel with its switches and contact
// line, and how it and the exit panel share touch input and game time.

#include "engine/android/AndroidBridge.h"
#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfile.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/adapter/ExitView.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "shell/panels/SettingView.h"
#include "tests/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace posegame::testing {
namespace {

// Loads the game scene directly, without GameBoot or the loader, against a described phone whose
// configuration answer comes from the inline profile.
class PublisherOverlayTest : public ShellFixture {
protected:
    // The runtime must be installed before the scene is loaded, because the publisher layer asks
    // for its configuration as the scene starts. The 80 frames, about 1.3 s, let start-up and the
    // first level settle, so that the instance and the level are there for the tests.
    ZORAManager& boot() {
        world.service<engine::AndroidBridge>().setRuntime(
            std::make_unique<engine::DeviceJavaRuntime>(engine::DeviceProfile::parse(
                R"({"channel": "huawei", "gameConfig": {"values": {"mggq": "1"}}})", "test")));
        world.service<engine::AssetLibrary>().loadScene(GameBoot::kGameScene);
        world.frames(80);
        return *ZORAManager::instance;
    }

    SettingView& settings(ZORAManager& adapter) {
        return *adapter.settingPanel->getComponent<SettingView>();
    }
};

TEST_F(PublisherOverlayTest, SettingsKeepTouchInputPausedWhileTheExitPanelComesAndGoes) {
    ZORAManager& adapter = boot();
    Level* level = GameManager::Instance->level.get();
    ASSERT_NE(level, nullptr);
    InputManager* input = level->inputManager.get();
    ASSERT_NE(input, nullptr);

    // The settings panel takes touch input away but does not hold time: the scale is back at 1
    // further down while this panel is still open.
    adapter.ShowSettingPanel();
    EXPECT_TRUE(adapter.IsSettingPanelShow());
    EXPECT_FALSE(input->enabled()) << "the level's touch reader follows the panels";
    EXPECT_EQ(settings(adapter)._oppoQQText->text(), "") << "no e-mail, no contact line";

    // The exit panel does both, so closing it gives time back while input has to wait for the
    // settings panel. Switching input on whenever a panel closes would break this.
    adapter.exitPanel->setActive(true);
    EXPECT_EQ(world.time().timeScale(), 0);
    adapter.exitPanel->getComponent<ExitView>()->OnClose();
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_FALSE(input->enabled()) << "the settings panel is still open";
    EXPECT_FALSE(adapter.m_mainHT->sceneObject().activeSelf());

    // The last open panel is gone, and input returns at once, without a frame in between.
    adapter.HideSettingPanel();
    EXPECT_TRUE(input->enabled());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(PublisherOverlayTest, VibrationToggledTwiceIsBackOn) {
    ZORAManager& adapter = boot();
    adapter.ShowSettingPanel();
    // Gives the panel a frame after it is shown, before its switches are read and toggled.
    world.frame();
    SettingView& view = settings(adapter);
    EXPECT_TRUE(view.IsVibrations()) << "on by default";
    view.onVibrations();
    // The switch goes from 1 to 0 and back to 1, and each step is stored at once. The default of
    // -1 shows that the key was really written and that 0 is not just an absent value.
    EXPECT_EQ(prefs().getInt("IsVibrations", -1), 0);
    EXPECT_TRUE(view._vibrationsOffIcon->activeSelf());
    view.onVibrations();
    EXPECT_EQ(prefs().getInt("IsVibrations", -1), 1);
    EXPECT_TRUE(view._vibrationsOnIcon->activeSelf());
    EXPECT_FALSE(view._vibrationsOffIcon->activeSelf());
}

TEST_F(PublisherOverlayTest, TheStartPanelStopsTimeInRealSecondsAndGivesItBack) {
    ZORAManager& adapter = boot();
    // Set by hand, because the scene is loaded here without the loader, whose filled bar goes with
    // this flag in a full boot.
    GameManager::Instance->isLoadingFished = true;
    engine::SceneObject& panel = adapter.transform().find("MainPanel")->sceneObject();
    // Activating the object is enough: the adapter's flags and the video slot change in the same
    // call, before the next frame.
    panel.setActive(true);
    EXPECT_TRUE(adapter.isMainPanel);
    EXPECT_FALSE(adapter.touchInputShown);
    EXPECT_TRUE(adapter.m_mainHT->sceneObject().activeSelf()) << "the mini-video slot";
    // 60 frames are 1.0 s, short of the 1.2 s wait, so time still runs. The 20 after them make
    // 1.33 s and the game stops.
    world.frames(60);
    EXPECT_EQ(world.time().timeScale(), 1);
    world.frames(20);
    EXPECT_EQ(world.time().timeScale(), 0) << "1.2 s without a meta canvas";

    // Opened over the start panel with an empty callback. Closing it must not release time,
    // because another panel still holds it.
    adapter.ShowAdPanel([] {});
    adapter.adPanel->OnClose();
    EXPECT_EQ(world.time().timeScale(), 0) << "the start panel still holds the game";
    EXPECT_TRUE(adapter.m_mainHT->sceneObject().activeSelf()) << "reopened for the start panel";
    // The last holder goes away, so time and touch input come back in this call, with no frame
    // needed.
    panel.setActive(false);
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_FALSE(adapter.isMainPanel);
    EXPECT_TRUE(adapter.touchInputShown);
}

}  // namespace
}  // namespace posegame::testing
