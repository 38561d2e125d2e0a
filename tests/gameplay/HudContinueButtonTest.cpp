// The in-level HUD's continue and skip buttons: when a step's request shows which button, what a
// click does through the behaviour the step handed over, and each continue variant.

#include "engine/android/AndroidBridge.h"
#include "engine/android/ScriptedJavaRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "gameplay/cutscenes/AdvanceBlendShapeCutSceneContinueButtonBehavior.h"
#include "gameplay/cutscenes/AdvanceCutSceneContinueButtonBehavior.h"
#include "gameplay/cutscenes/AdvanceLevelContinueButtonBehavior.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/screens/UIGameplay.h"
#include "tests/gameplay/LevelFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace posegame::testing {
namespace {

// Puts a scripted Java runtime behind the Android bridge, so a test decides whether an ad is ready
// and can look through the calls the game made. The usual order is to build the level's objects,
// adopt the level, make the HUD and then send it requests or clicks.
class HudContinueButtonTest : public LevelFixture {
protected:
    // Starts with no ad ready, so a test that wants the continue button has to ask for it.
    HudContinueButtonTest() {
        world.createObject("ZORAManager").addComponent<ZORAManager>();
        setContinueReady(false);
    }

    // The answer holds for every ad, since it is set for the Java method and not for an ad name.
    void setContinueReady(bool ready) { java.setAnswer("isAdReady", ready); }

    /// A HUD with inactive continue and skip buttons (each 200 wide at x = -300).
    BlendShapeGameplayUI& makeHud() {
        engine::SceneObject& object = world.createObject("HUD");
        object.addComponent<engine::Canvas>();
        auto& hud = object.addComponent<BlendShapeGameplayUI>();
        hud.continueButton = &addButton(object, "Continue");
        hud.skipButton = &addButton(object, "Skip");
        return hud;
    }
    // Reads the button's own flag, so the result does not depend on whether its parents are
    // active.
    static bool shown(const engine::Ref<engine::Button>& button) {
        return button->sceneObject().activeSelf();
    }
    /// Records the outcomes `level` reports from now on (read with outcomes()).
    void outcomesOf(Level& level) {
        // Each call starts a new list, which lets one test watch several levels in turn without
        // seeing earlier outcomes. The listener holds its own share of the list, so the list
        // outlives a later change of outcomes_.
        auto kinds = std::make_shared<std::vector<LevelOutcome::Kind>>();
        outcomeConnection_ = level.outcomeReported.connect(
            [kinds](const LevelOutcome& outcome) { kinds->push_back(outcome.kind); });
        outcomes_ = kinds;
    }
    std::vector<LevelOutcome::Kind> outcomes() const { return *outcomes_; }
    /// A level whose current step "First" advances to "Second", with `T` as its behaviour.
    template <class T>
    T& buildLevelWith() {
        // The level has to be begun before its steps are added. The caller may add more objects
        // afterwards and then calls adoptLevel() to get the level itself.
        beginLevel();
        first = &addStep<CutScene>("First", true);
        second = &addStep<CutScene>("Second", false);
        // This link is what an advance follows; the tests recognise the move by "Second" becoming
        // active.
        first->next = second;
        return addObject("Behaviour").addComponent<T>();
    }

    // The bridge takes ownership of the runtime and this reference is kept for scripting it. As a
    // member initialiser it is ready before the constructor body calls setContinueReady().
    engine::ScriptedJavaRuntime& java = world.service<engine::AndroidBridge>().setRuntime(
        std::make_unique<engine::ScriptedJavaRuntime>());
    CutScene* first = nullptr;
    CutScene* second = nullptr;

private:
    engine::Button& addButton(engine::SceneObject& hud, const std::string& name) {
        engine::SceneObject& object = world.createObject(name, &hud.transform());
        // Set before the components are added, so the button starts out hidden as a request
        // expects to find it.
        object.setActive(false);
        auto& rect = object.addComponent<engine::RectTransform>();
        rect.setSizeDelta({200, 100});
        // This is the resting place; a slide-in has to end back at x = -300.
        rect.setAnchoredPosition({-300, 0});
        return object.addComponent<engine::Button>();
    }

    // Starts as an empty list, so outcomes() can be called even before outcomesOf().
    std::shared_ptr<std::vector<LevelOutcome::Kind>> outcomes_ =
        std::make_shared<std::vector<LevelOutcome::Kind>>();
    engine::Connection outcomeConnection_;
};

// Each row gives the state before the request (ad ready, requested type, continue button showing,
// level finishing) and then which buttons must be visible after it.
TEST_F(HudContinueButtonTest, AStepRequestShowsTheButtonItsRulesAllow) {
    struct Case {
        bool ready;
        ContinueButtonType type;
        bool continueShowing;
        bool finished;
        bool continueAfter;
        bool skipAfter;
    };
    using enum ContinueButtonType;
    const Case cases[] = {
        // Not ready: no continue button, while a skip request still shows the skip button.
        {false, Continue, false, false, false, false},
        {false, Skip, false, false, false, true},
        {false, Skip, true, false, true, false},  // ignored while continue is showing
        {false, Continue, true, false, true, false},
        // Ready: the continue button replaces the skip button.
        {true, Continue, false, false, true, false},
        {true, Skip, false, false, false, true},
        {true, Skip, true, false, true, false},
        {true, Continue, true, false, true, false},
        // A finished level shows nothing new.
        {true, Continue, false, true, false, false},
        {false, Skip, false, true, false, false},
        {true, Skip, true, true, true, false},
    };
    // One level, behaviour and HUD serve all rows, which is why the loop sets every input again
    // before each request.
    beginLevel();
    auto& behavior = addObject("Behaviour").addComponent<ContinueButtonBehavior>();
    BlendShapeLevel& level = adoptLevel();
    BlendShapeGameplayUI& hud = makeHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ready " << c.ready << " type " << int(c.type) << " continue showing "
                     << c.continueShowing << " finished " << c.finished);
        setContinueReady(c.ready);
        hud.continueButton->sceneObject().setActive(c.continueShowing);
        hud.skipButton->sceneObject().setActive(false);
        // Cleared for each row, so a behaviour stored by the row before cannot pass for one stored
        // by this request.
        hud.continueButtonBehavior = nullptr;
        level.transitioningToFinish = c.finished;

        hud.showContinueButton(&behavior, c.type);
        EXPECT_EQ(shown(hud.continueButton), c.continueAfter);
        EXPECT_EQ(shown(hud.skipButton), c.skipAfter);
        // The behaviour is stored whenever the request shows (or shows again) a button.
        bool stored = c.skipAfter || (c.type == Continue && c.ready && !c.finished);
        // A visible button is not enough to prove storage. With no ad ready, a Continue request
        // while continue is showing leaves the button visible but stores nothing; with an ad ready
        // the same request stores the behaviour. A Skip request while continue is showing stores
        // nothing either way.
        EXPECT_EQ(hud.continueButtonBehavior == &behavior, stored);
    }
}

TEST_F(HudContinueButtonTest, ANewlyShownButtonSlidesInFromHalfItsWidthInHalfASecond) {
    setContinueReady(true);
    beginLevel();
    adoptLevel();
    BlendShapeGameplayUI& hud = makeHud();
    auto& rect = *hud.continueButton->getComponent<engine::RectTransform>();
    // The behaviour is null here: the button is shown and animated without one.
    hud.showContinueButton(nullptr, ContinueButtonType::Continue);
    // Checked before any frame runs, so the request itself has to place the button at the start of
    // the slide: half of its 200 width gives x = 100.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 100);
    // After 15 frames the button is strictly between its two ends; after 20 more the half second
    // is over and it rests at -300 again.
    world.frames(15);
    EXPECT_GT(rect.anchoredPosition().x, -300);
    EXPECT_LT(rect.anchoredPosition().x, 100);
    world.frames(20);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -300);
}

TEST_F(HudContinueButtonTest, TheContinueButtonIsHiddenAtCreationUnlessItsAdIsReady) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        setContinueReady(ready);
        engine::SceneObject& object = world.createObject("HUD", nullptr);
        // Inactive until continueButton is assigned, because the check under test happens when the
        // HUD is created and needs the button by then.
        object.setActive(false);
        auto& hud = object.addComponent<BlendShapeGameplayUI>();
        engine::SceneObject& button = world.createObject("Continue", &object.transform());
        hud.continueButton = &button.addComponent<engine::Button>();
        object.setActive(true);
        // The button is never switched on or off here, so it begins active and a false result
        // comes from the HUD hiding it.
        EXPECT_EQ(button.activeSelf(), ready);
        // Removes this HUD so the second pass runs with a single one.
        world.destroyImmediate(object);
    }
}

// Follows the whole route of a click: the HUD asks for the ad, the ad's reply comes back through
// the bridge, and the behaviour stored by showContinueButton() reports the skip and advances the
// step.
TEST_F(HudContinueButtonTest, AContinueClickPlaysTheAdAndItsRewardReachesTheStoredBehaviour) {
    setContinueReady(true);
    auto& behavior = buildLevelWith<AdvanceCutSceneContinueButtonBehavior>();
    BlendShapeLevel& level = adoptLevel();
    outcomesOf(level);
    BlendShapeGameplayUI& hud = makeHud();
    world.frame();
    hud.showContinueButton(&behavior, ContinueButtonType::Continue);

    hud.handleContinueButtonClicked();
    EXPECT_TRUE(shown(hud.continueButton));  // nothing until the ad pays out
    // The test plays the part of the Java side and sends the reply itself. One frame later the
    // skip is reported and the button is gone; the step changes on the frame after that.
    world.service<engine::AndroidBridge>().sendMessage(
        {"ADManager", "VideoCallBack", R"({"adName":"dj_mfzs","adResult":0})"});
    world.frame();
    EXPECT_EQ(outcomes(), std::vector{LevelOutcome::Kind::Skipped});
    EXPECT_FALSE(shown(hud.continueButton));
    world.frame();
    EXPECT_TRUE(second->sceneObject().activeSelf());
}

TEST_F(HudContinueButtonTest, ASkipClickActsWithoutAnAdAndOnlyWithABehaviour) {
    auto& behavior = buildLevelWith<ContinueButtonBehavior>();
    BlendShapeLevel& level = adoptLevel();
    outcomesOf(level);
    BlendShapeGameplayUI& hud = makeHud();
    // Shown by hand, because a request would also hand over a behaviour and the first click is
    // meant to find none.
    hud.skipButton->sceneObject().setActive(true);
    hud.handleSkipButtonClicked();  // no behaviour handed over yet
    EXPECT_TRUE(outcomes().empty());

    hud.showContinueButton(&behavior, ContinueButtonType::Skip);
    hud.handleSkipButtonClicked();
    // Exactly one outcome, so the earlier click without a behaviour added nothing.
    EXPECT_EQ(outcomes(), std::vector{LevelOutcome::Kind::Skipped});
    EXPECT_FALSE(shown(hud.skipButton));
    // Looks through every recorded call for an opening of the continue button's ad. The argument
    // list is tested for being empty before its first element is read.
    for (const engine::AndroidCall& call : world.service<engine::AndroidBridge>().calls()) {
        EXPECT_FALSE(call.method == "openAd" && !call.args.empty() &&
                     call.args[0] == engine::JavaValue(std::string("dj_mfzs")));
    }
}

// Runs the variants one after another on a shared button. Each block destroys its level before the
// next one begins, and the button is switched on again because the previous variant hid it.
TEST_F(HudContinueButtonTest, EachVariantSkipsThenMovesOnItsOwnWay) {
    engine::SceneObject& buttonObject = world.createObject("Button");
    auto& button = buttonObject.addComponent<engine::Button>();
    {
        SCOPED_TRACE("advance the step one frame later");
        auto& behavior = buildLevelWith<AdvanceCutSceneContinueButtonBehavior>();
        BlendShapeLevel& level = adoptLevel();
        outcomesOf(level);
        world.frame();
        behavior.handleButtonClicked(button, ContinueButtonType::Skip);
        EXPECT_EQ(outcomes(), std::vector{LevelOutcome::Kind::Skipped});
        EXPECT_FALSE(buttonObject.activeSelf());
        // The skip is reported within the click, but the current step stays active until the next
        // frame.
        EXPECT_TRUE(first->sceneObject().activeSelf());
        world.frame();
        EXPECT_TRUE(second->sceneObject().activeSelf());
        world.destroyImmediate(level.sceneObject());
    }
    {
        SCOPED_TRACE("advance the level");
        buttonObject.setActive(true);
        auto& behavior = buildLevelWith<AdvanceLevelContinueButtonBehavior>();
        BlendShapeLevel& level = adoptLevel();
        outcomesOf(level);
        behavior.handleButtonClicked(button);
        // The order matters: the skip is reported before the request to advance. The extra
        // parentheses around the vector keep the macro from splitting it at its comma.
        EXPECT_EQ(outcomes(),
                  (std::vector{LevelOutcome::Kind::Skipped, LevelOutcome::Kind::AdvanceRequested}));
        world.destroyImmediate(level.sceneObject());
    }
    {
        SCOPED_TRACE("outside a level only the button hides");
        buttonObject.setActive(true);
        // Created directly in the world and not among a level's objects, so there is no level to
        // report to; the call still has to hide the button.
        auto& loose =
            world.createObject("Loose").addComponent<AdvanceLevelContinueButtonBehavior>();
        loose.handleRewardSkipLevel(&button);
        EXPECT_FALSE(buttonObject.activeSelf());
    }
}

// With autocomplete on, the click completes the point at once and "Second" waits: still inactive
// after 27 frames, active by frame 32. With it off, the point is left alone and "Second" is active
// as soon as the click returns.
TEST_F(HudContinueButtonTest, TheBlendShapeVariantSnapsThePointsAndAdvancesHalfASecondLater) {
    for (bool autocomplete : {true, false}) {
        SCOPED_TRACE(autocomplete);
        auto& behavior = buildLevelWith<AdvanceBlendShapeCutSceneContinueButtonBehavior>();
        behavior.autocomplete = autocomplete;
        // Added before adoptLevel(), so the point is among the level's objects when the behaviour
        // looks for points to complete.
        auto& mouth = addObject("Mouth").addComponent<BlendShapeGuidePoint>();
        BlendShapeLevel& level = adoptLevel();
        world.frame();
        engine::SceneObject& buttonObject = world.createObject("Button");
        behavior.handleButtonClicked(buttonObject.addComponent<engine::Button>());
        EXPECT_EQ(mouth.autocompleted, autocomplete);
        EXPECT_EQ(second->sceneObject().activeSelf(), !autocomplete);
        world.frames(27);
        EXPECT_EQ(second->sceneObject().activeSelf(), !autocomplete);
        world.frames(5);
        EXPECT_TRUE(second->sceneObject().activeSelf());
        world.destroyImmediate(level.sceneObject());
    }
}

// Each row is a level the HUD opens on, followed by the buttons that must still be visible after
// one frame. The VIP button is hidden on level 1 and shown on levels 5 and 7, while the story
// pack's level loses settings and restart.
TEST_F(HudContinueButtonTest, TheFirstFrameHidesTheButtonsThePlayerCannotUseYet) {
    struct Case {
        const char* name;
        int levelIndex;
        std::string packName;  // empty: not a special level
        bool vip, story, settings, restart;
    };
    const Case cases[] = {
        {"early level", 1, "", false, false, true, true},
        {"from the store level on", 5, "", true, false, true, true},
        {"a pack's level", 7, "Poles", true, false, true, true},
        {"the story pack's level", 7, "Story", true, false, false, false},
    };
    GameManager& game = makeGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.levelIndex = c.levelIndex;
        beginLevel();
        BlendShapeLevel& level = adoptLevel();
        level.isSpecialLevel = !c.packName.empty();
        level.specialLevelPackName = c.packName;
        game.level = &level;
        // A raw pointer could dangle after the frame below; the Ref can be asked whether the level
        // still exists.
        engine::Ref<BlendShapeLevel> played(&level);
        engine::SceneObject& screen = world.createObject("Screen");
        // Held inactive until the game and all four buttons are assigned, so the HUD does not
        // start with empty fields.
        screen.setActive(false);
        screen.addComponent<UIGameplay>().game = &game;
        auto& hud = screen.addComponent<BlendShapeGameplayUI>();
        // Holds the addresses of the HUD's fields, so the loop below writes into the HUD itself
        // and not into copies.
        std::vector<engine::Ref<engine::Button>*> parts = {&hud.vipButton, &hud.storyButton,
                                                           &hud.settingsButton, &hud.restartButton};
        for (engine::Ref<engine::Button>* part : parts) {
            *part =
                &world.createObject("Button", &screen.transform()).addComponent<engine::Button>();
        }
        screen.setActive(true);
        world.frame();
        EXPECT_EQ(shown(hud.vipButton), c.vip);
        EXPECT_EQ(shown(hud.storyButton), c.story);  // no "level_win_mfzs" ad is ready
        EXPECT_EQ(shown(hud.settingsButton), c.settings);
        EXPECT_EQ(shown(hud.restartButton), c.restart);
        // The screen goes before the level, and both go before the next row begins a level of its
        // own.
        world.destroyImmediate(screen);
        if (BlendShapeLevel* alive = played.get()) {  // the frame may have replaced it
            world.destroyImmediate(alive->sceneObject());
        }
    }
}

}  // namespace
}  // namespace posegame::testing
