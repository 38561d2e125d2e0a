/*
 * Checks PayManager's exit handling and its Java calls against scripted answers. When Java doesn't
 * report an exit dialog, ShowExitPanel activates the game's own panels; when it does, the call
 * goes to Java and the panels stay as they are.
 */
#include "publisher/zq/PayManager.h"

#include "engine/ui/Canvas.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

namespace posegame::zq {
namespace {

using PayManagerTest = posegame::testing::PublisherFixture;

TEST_F(PayManagerTest, WithoutTheSdkExitDialogTheGamesExitPanelsOpen) {
    // Puts the panel two levels below the canvas, so a search of direct children alone would miss
    // it.
    auto panelUnder = [&](const char* canvasName, bool canvasActive) -> engine::SceneObject& {
        engine::SceneObject& canvas = world.createObject(canvasName);
        canvas.addComponent<engine::Canvas>();
        engine::SceneObject& view = world.createObject("View", &canvas.transform());
        engine::SceneObject& panel = world.createObject("ExitPanel", &view.transform());
        panel.setActive(false);
        canvas.setActive(canvasActive);
        return panel;
    };
    engine::SceneObject& first = panelUnder("Canvas", true);
    engine::SceneObject& second = panelUnder("Overlay", false);
    engine::SceneObject& loose = world.createObject("ExitPanel");
    loose.setActive(false);

    PayManager& pay = *PayManager::Instance();
    pay.ShowExitPanel();
    EXPECT_TRUE(first.activeSelf());
    // activeSelf reads the panel's own flag, so it is true even though its canvas is inactive.
    EXPECT_TRUE(second.activeSelf());
    EXPECT_FALSE(loose.activeSelf());  // under no canvas
    EXPECT_EQ(bridge.calls().back().method, "isSupportExit");

    // Closed again so that the last check can show the Java path leaves it alone.
    first.setActive(false);
    java.setAnswer("isSupportExit", true);
    pay.ShowExitPanel();
    EXPECT_EQ(bridge.calls().back().method, "openExitGame");
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(PayManagerTest, JavaCalls) {
    java.setAnswer("getButtonType", 3);
    java.setAnswer("isMoreGameBtn", true);
    PayManager& pay = *PayManager::Instance();
    // Passing 9 and expecting 3 shows that the result is Java's answer and not the argument handed
    // back.
    EXPECT_EQ(pay.GetButtonType(9), 3);
    EXPECT_EQ(bridge.calls().back().args, std::vector<engine::JavaValue>{9});
    EXPECT_TRUE(pay.IsMoreGameBtn());
    pay.OpenMarket("com.example.game");
    EXPECT_EQ(bridge.calls().back().method, "openMarket");
}

}  // namespace
}  // namespace posegame::zq
