// Screens: fades in and out, the one-click navigation handlers, the oppo ad-panel branches,
// the skip placement, modal dismissal, and the game scene's own screens driven by a tap.

#include "engine/android/AndroidBridge.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/screens/UIModalTextDialog.h"
#include "shell/screens/UIStart.h"
#include "tests/shell/ScreenFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class UIManagerTest : public ScreenFixture {};

TEST_F(UIManagerTest, ScreenFadesInAndAHiddenScreenIsDestroyedAfterItsFade) {
    engine::SceneObject& object = world.createObject("Screen");
    UIManager& screen = object.addComponent<UIManager>();
    screen.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    engine::Image& background = addGraphic<engine::Image>(object, "Background", 1);
    engine::Text& label = addGraphic<engine::Text>(object, "Label", 0.8f);
    // An inactive subtree takes part in the fade as well: its icon must have its own alpha of 0.5
    // when it is activated after the fade-in.
    engine::SceneObject& folded = world.createObject("Folded", &object.transform());
    engine::Image& hidden = addGraphic<engine::Image>(folded, "Icon", 0.5f);
    folded.setActive(false);

    world.frame();
    // The test never assigns bg; the screen picks up its background image by itself by the first
    // frame.
    EXPECT_EQ(screen.bg.get(), &background);
    EXPECT_LT(label.alpha(), 0.1f);
    EXPECT_EQ(background.material()->getColor("_Color2"), screen.backgroundColor.withAlpha(0));
    // 31 frames are just over half a second. The label returns to its authored 0.8, not to 1.
    world.frames(31);
    EXPECT_FLOAT_EQ(label.alpha(), 0.8f);
    EXPECT_EQ(background.material()->getColor(engine::Material::kColor), screen.backgroundColor);
    folded.setActive(true);
    EXPECT_FLOAT_EQ(hidden.alpha(), 0.5f);

    // The Ref turns false once the screen is destroyed, so the test can ask about it without
    // touching a dead object.
    engine::Ref<UIManager> alive(&screen);
    screen.hideAndDestroy();
    EXPECT_TRUE(screen.isHiding());
    // After 23 frames the screen is nearly transparent but still exists, so the label may be read;
    // two frames later it is gone.
    world.frames(23);
    ASSERT_TRUE(alive);
    EXPECT_LT(label.alpha(), 0.1f);
    EXPECT_NEAR(background.material()->getColor(engine::Material::kColor).a, 0, 0.1f);
    world.frames(2);
    EXPECT_FALSE(alive);
}

// Each case clicks twice with no frame in between. The first click must turn input off at once, or
// the second would start another transition or, for "advance", move the level on again.
TEST_F(UIManagerTest, NavigationHandlersActOnTheFirstClickOnly) {
    struct Case {
        const char* name;
        void (UIManager::*handler)();
        int transitions;
        int levelIndexAfter;
    };
    const Case cases[] = {
        {"restart during gameplay", &UIManager::handleRestartGameDuringGameplayClick, 1, 1},
        {"restart after failure", &UIManager::handleRestartGameAfterFailureClick, 1, 1},
        {"restart after success", &UIManager::handleRestartGameAfterSuccessClick, 1, 1},
        {"reset", &UIManager::handleResetGameClick, 1, 1},
        {"advance", &UIManager::handleAdvanceLevelClick, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& game = startGame();
        UIManager* screen = game.getUi();
        ASSERT_NE(screen, nullptr);
        (screen->*c.handler)();
        (screen->*c.handler)();
        EXPECT_EQ(countOf("UITransition"), c.transitions);
        EXPECT_EQ(game.levelIndex, c.levelIndexAfter);
        EXPECT_FALSE(screen->inputEnabled);
        world.unloadScene();
        // The stored level index does not belong to the scene and survives unloading, so it is put
        // back to 1 for the next case.
        prefs().setInt(GameManager::LEVEL_INDEX_KEY, 1);
    }
}

TEST_F(UIManagerTest, StartButtonBeginsGameplayOnce) {
    GameManager& game = makeGame();
    game.gameStartUiPrefab = &makeTemplate<UIStart>("Start");
    game.gameName = "Pose!";
    // Gives the opening time to finish, so that the start screen is the current one.
    world.frames(70);
    auto* start = dynamic_cast<UIStart*>(game.getUi());
    ASSERT_NE(start, nullptr);
    start->handleStartLevel();
    UIManager* gameplay = game.getUi();
    // No frame has run since the first click, so the start screen still exists and can be clicked
    // again; the gameplay screen must not be replaced.
    start->handleStartLevel();
    EXPECT_EQ(game.getUi(), gameplay);
    EXPECT_EQ(countOf("UIGameplay"), 1);
}

// The phone description for the ad-panel tests. With it, a restart or reset click opens a panel
// first, and the action waits for the answer.
constexpr const char* kOppoPhone = R"({"channel": "oppo",
    "gameConfig": {"values": {"mggq": "1"}}, "ads": {"restart_game": {}}})";

TEST_F(UIManagerTest, OnOppoADeclinedAdPanelLeavesTheRestartButtonWorking) {
    GameManager& game = startGame(3, kOppoPhone);
    UIManager* screen = game.getUi();
    screen->handleRestartGameDuringGameplayClick();
    screen->handleRestartGameDuringGameplayClick();
    EXPECT_THAT(openedAds(), ElementsAre("restart_game")) << "one offer per open panel";
    EXPECT_TRUE(publisher->IsAdPanelShow());
    // Closing the panel declines the offer. The click must then leave no trace, so that the next
    // one opens a new panel.
    adPanel().OnClose();
    world.frame();
    EXPECT_EQ(countOf("UITransition"), 0) << "declined: no restart";
    EXPECT_TRUE(screen->inputEnabled);

    screen->handleRestartGameDuringGameplayClick();
    EXPECT_THAT(openedAds(), ElementsAre("restart_game", "restart_game"));
    adPanel().OnAgain();
    EXPECT_EQ(countOf("UITransition"), 1);
    EXPECT_FALSE(screen->inputEnabled);
    // A repeated answer and a further click both arrive after the restart has begun, and neither
    // may start a second transition.
    adPanel().OnAgain();
    screen->handleRestartGameDuringGameplayClick();
    EXPECT_EQ(countOf("UITransition"), 1) << "the restart happened once";
}

// The panel's answer can arrive after its screen has been replaced, so accepting must first find
// out whether that screen still exists.
TEST_F(UIManagerTest, APanelAcceptedForAScreenThatIsGoneDoesNothing) {
    GameManager& game = startGame(3, kOppoPhone);
    game.levelIndex = 3;
    game.getUi()->handleResetGameClick();
    ASSERT_TRUE(publisher->IsAdPanelShow());
    game.showGameplayUi();
    // Long enough for the replaced screen to fade out and be destroyed, which takes about 25
    // frames.
    world.frames(30);
    adPanel().OnAgain();
    EXPECT_EQ(countOf("UITransition"), 0);
    EXPECT_EQ(game.levelIndex, 3);
}

// Hiding alone must block navigation. The screen lives on while it fades, so its buttons could
// still be pressed in that time.
TEST_F(UIManagerTest, AScreenBeingHiddenTakesNoFurtherNavigation) {
    GameManager& game = startGame();
    UIManager* screen = game.getUi();
    screen->hideAndDestroy();
    screen->handleRestartGameDuringGameplayClick();
    screen->handleAdvanceLevelClick();
    screen->handleSkipClick();
    EXPECT_EQ(countOf("UITransition"), 0);
    EXPECT_TRUE(openedAds().empty());
}

TEST_F(UIManagerTest, OtherChannelsRestartAtOnceWithTheirPlaque) {
    GameManager& game = startGame();
    game.numberOfLevelFailsInARow = 2;
    game.getUi()->handleRestartGameAfterFailureClick();
    // The placement is opened but no panel is shown, so the transition starts within the click
    // instead of waiting for an answer.
    EXPECT_THAT(openedAds(), ElementsAre("level_fail"));
    EXPECT_FALSE(publisher->IsAdPanelShow());
    EXPECT_EQ(countOf("UITransition"), 1);
}

TEST_F(UIManagerTest, SkipAsksForOneAdAndSkipsWhenItPaysOut) {
    GameManager& game = startGame();
    UIManager* screen = game.getUi();
    screen->handleSkipClick();
    // Ignored because the first request has not been answered yet; the answer comes in the frames
    // run below.
    screen->handleSkipClick();
    ASSERT_THAT(openedAds(), ElementsAre("pass_mfzs")) << "one request until it answers";
    world.frames(2);
    EXPECT_EQ(callCount("TJCustomEvent", "ad_video_ready"), 1);
    // The skip has put up a new screen while the old one is still fading, which is why the old
    // pointer can still be read.
    EXPECT_NE(game.getUi(), screen);
    EXPECT_TRUE(screen->isHiding());
}

// The skip button of a screen whose ad does not pay out: every other button still works.
TEST_F(UIManagerTest, AnUnpaidSkipLeavesTheRestartButtonWorking) {
    // The four ways an ad can fail to pay out: closed early, failed, never answered, and not ready
    // at all. The third matters most, since no callback comes to turn input back on.
    const char* phones[] = {
        R"({"channel": "huawei", "ads": {"pass_mfzs": {"ends": "closedEarly"}}})",
        R"({"channel": "huawei", "ads": {"pass_mfzs": {"ends": "failed"}}})",
        R"({"channel": "huawei", "ads": {"pass_mfzs": {"ends": "noAnswer"}}})",
        R"({"channel": "huawei", "ads": {"pass_mfzs": {"ready": false}}})",
    };
    for (const char* phone : phones) {
        SCOPED_TRACE(phone);
        GameManager& game = startGame(3, phone);
        UIManager* screen = game.getUi();
        screen->handleSkipClick();
        world.frames(3);
        EXPECT_EQ(game.getUi(), screen) << "nothing skipped";
        EXPECT_TRUE(screen->inputEnabled);
        screen->handleRestartGameDuringGameplayClick();
        EXPECT_EQ(countOf("UITransition"), 1);
        world.unloadScene();
        // The bridge's records outlive the scene, so they are cleared to let each phone start
        // without the ads of the one before.
        world.service<engine::AndroidBridge>().clearRecords();
        prefs().setInt(GameManager::LEVEL_INDEX_KEY, 1);
    }
}

TEST_F(UIManagerTest, AFailedSkipCanBeTriedAgain) {
    GameManager& game = startGame(3, R"({"channel": "huawei",
        "ads": {"pass_mfzs": {"ends": "closedEarly"}}})");
    UIManager* screen = game.getUi();
    screen->handleSkipClick();
    // These frames deliver the early close. Without them the second click would fall into the
    // pending request and be ignored.
    world.frames(2);
    screen->handleSkipClick();
    EXPECT_THAT(openedAds(), ElementsAre("pass_mfzs", "pass_mfzs"));
}

TEST_F(UIManagerTest, ModalDismissesOnlyAfterThreeQuartersOfASecondAndOnce) {
    engine::SceneObject& object = world.createObject("Modal");
    auto& modal = object.addComponent<UIModalTextDialog>();
    world.frame();
    // About half a second in, dismissing is refused. The 20 further frames bring the total to 51,
    // or 0.85 s, which is past the limit of 0.75 s (45 frames).
    world.frames(30);
    modal.dismissModal();
    EXPECT_FALSE(modal.modalDismissed);
    world.frames(20);
    modal.dismissModal();
    EXPECT_TRUE(modal.modalDismissed);
    EXPECT_TRUE(modal.isHiding());
    modal.dismissModal();
    // Taken before more frames run, while the modal is still fading and its address is valid.
    engine::Ref<UIModalTextDialog> alive(&modal);
    world.frames(30);
    EXPECT_FALSE(alive);
}

TEST_F(UIManagerTest, ModalShowsAFailureWithTheRedSprites) {
    engine::SceneObject& object = world.createObject("Modal");
    auto& modal = object.addComponent<UIModalTextDialog>();
    modal.titleText = &addGraphic<engine::Text>(object, "Title", 1);
    modal.messageText = &addGraphic<engine::Text>(object, "Message", 1);
    engine::Image& close = addGraphic<engine::Image>(object, "Close", 1);
    close.setSprite("green");
    modal.closeButton = &close;
    modal.redCloseButtonSprite = "red";
    // A success message leaves the close button's sprite alone; the failure below swaps in
    // redCloseButtonSprite.
    modal.setMessage("Done", "All good", true);
    EXPECT_EQ(close.sprite(), "green");
    modal.setMessage("Oops", "No network", false);
    EXPECT_EQ(modal.titleText->text(), "Oops");
    EXPECT_EQ(modal.messageText->text(), "No network");
    EXPECT_EQ(close.sprite(), "red");
}

TEST_F(UIManagerTest, GameplayMessagePopsInHoldsAndFadesOut) {
    engine::SceneObject& object = world.createObject("Gameplay");
    auto& screen = object.addComponent<UIGameplay>();
    engine::Text& message = addGraphic<engine::Text>(object, "Message", 1);
    message.sceneObject().setActive(false);
    screen.textMessage = &message;
    world.frame();
    // The message is upper-cased, its object is activated and its scale is set to 0, all within
    // the call and before a frame runs.
    screen.showTextMessage("well done");
    EXPECT_EQ(message.text(), "WELL DONE");
    EXPECT_TRUE(message.sceneObject().activeSelf());
    EXPECT_EQ(message.transform().localScale(), engine::Vec3(0));
    // The pop to full scale is over by frame 46. At frame 101 the text is still fully opaque, and
    // by frame 121 it has faded out.
    world.frames(46);
    EXPECT_THAT(message.transform().localScale().x, FloatNear(1, 1e-3f));
    EXPECT_FLOAT_EQ(message.alpha(), 1);
    world.frames(55);
    EXPECT_FLOAT_EQ(message.alpha(), 1) << "held for a second";
    world.frames(20);
    EXPECT_FLOAT_EQ(message.alpha(), 0);
    // The fade changes alpha alone; the object stays active although nothing of it can be seen.
    EXPECT_TRUE(message.sceneObject().activeSelf());
}

// The game scene as shipped: the opening transition, the start screen with the game's
// title, and its button pressed by a tap through the input and UI event path.
TEST_F(UIManagerTest, GameSceneOpensOnTheStartScreenAndATapOnItsButtonBeginsGameplay) {
    world.service<engine::AssetLibrary>().loadScene(GameBoot::kGameScene);
    world.frame();
    EXPECT_EQ(countOf("UITransition"), 1);
    GameManager& game = *GameManager::Instance;
    // The opening transition must be gone before the start screen is examined and tapped.
    world.frames(70);
    EXPECT_EQ(countOf("UITransition"), 0);
    auto* start = dynamic_cast<UIStart*>(game.getUi());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->titleText->text(), game.gameName);

    auto* button = start->sceneObject().getComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The point is taken from the button's actual rectangle, so the tap follows the scene's layout
    // instead of fixed pixels.
    engine::Vec2 point = button->getComponent<engine::RectTransform>()->screenRect().center();
    engine::InputScript tap;
    tap.tap(0, point, 1);
    world.service<engine::ScriptedInput>().play(std::move(tap));
    // Playback starts on the next frame, and three frames cover the press, the lift and the click
    // that follows.
    world.frames(3);
    EXPECT_NE(dynamic_cast<UIGameplay*>(game.getUi()), nullptr);
    EXPECT_TRUE(start->isHiding());
    // Counted at the end, so it covers the scene's loading, the transition and the change to
    // gameplay.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << "every sound and template is there";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace posegame::testing
