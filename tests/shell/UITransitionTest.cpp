// Transitions, the loading bar and the settings controls.

#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioSystem.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/western/WesternSdk.h"
#include "shell/feedback/Constants.h"
#include "shell/flags/DeveloperSettings.h"
#include "shell/screens/TransitionFade.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UILoadingBar.h"
#include "shell/screens/UISettingsPanel.h"
#include "tests/shell/ScreenFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

/// Owns the routine that a transition runs and records when it ran.
class RoutineProbe : public engine::Behaviour {
public:
    std::vector<int> frames;
    engine::Routine record() {
        frames.push_back(time().frameCount());
        co_await engine::nextFrame();
        frames.push_back(time().frameCount());
    }
};

class UITransitionTest : public ScreenFixture {
protected:
    // Calls awake() by hand, then sets the durations and colour, so a test can start the
    // transition without running a frame first. The returned reference and the image both dangle
    // once the transition destroys itself, so a test that looks at them later has to hold an
    // engine::Ref.
    UITransition& makeTransition(float in, float out, engine::Color color) {
        engine::SceneObject& object = world.createObject("Transition");
        auto& transition = object.addComponent<UITransition>();
        image = &addGraphic<engine::Image>(object, "Fade", 1);
        transition.awake();
        transition.transitionInDuration = in;
        transition.transitionOutDuration = out;
        transition.color = color;
        return transition;
    }

    engine::Image* image = nullptr;
};

// The two fades of 0.5 s take 30 frames each at 1/60 s, 60 in all. The checks sit on both sides of
// that end: after 30 + 29 = 59 frames the transition is still there, and after 61 it is gone.
TEST_F(UITransitionTest, RunsItsRoutineInTheSameFrameAndDestroysItselfAfterItsFade) {
    // Moves the frame counter on, so the 1 expected below is the frame in which transition() was
    // called.
    world.frame();
    UITransition& transition = makeTransition(0.5f, 0.5f, {1, 0, 0, 0.8f});
    engine::Ref<UITransition> alive(&transition);
    RoutineProbe& probe = world.createObject("Probe").addComponent<RoutineProbe>();
    transition.transition(probe.record());
    EXPECT_THAT(probe.frames, ::testing::ElementsAre(1));
    // The red is applied at once but alpha starts from 0, and it climbs to the 0.8 of the colour
    // rather than to 1.
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 0));
    world.frames(30);
    EXPECT_NEAR(image->alpha(), 0.8f, 1e-4f);
    EXPECT_EQ(probe.frames.size(), 2u);
    world.frames(29);
    EXPECT_TRUE(alive);
    world.frames(2);
    EXPECT_FALSE(alive);
}

// Without a fade-in the whole life is the 30 frames of the out-duration. The samples fall at frame
// 1 (opaque), 16 (about half way), 29 (nearly clear) and 32 (destroyed); the wide bounds leave
// room for the exact shape of the curve.
TEST_F(UITransitionTest, AZeroInDurationShowsTheColourAtOnceAndFadesOut) {
    UITransition& transition = makeTransition(0, 0.5f, engine::Color::black());
    engine::Ref<engine::Image> fade(image);
    transition.transition(world.createObject("Probe").addComponent<RoutineProbe>().record());
    world.frame();
    EXPECT_NEAR(fade->alpha(), 1, 0.01f);
    world.frames(15);
    EXPECT_GT(fade->alpha(), 0.1f);
    EXPECT_LT(fade->alpha(), 0.9f);
    world.frames(13);
    EXPECT_LT(fade->alpha(), 0.1f);
    world.frames(3);
    EXPECT_FALSE(fade) << "gone with the transition after its out-duration";
}

TEST_F(UITransitionTest, TransitionFadeInvokesItsActionOneFrameIntoItsOwnFade) {
    GameManager& game = startGame();
    engine::SceneObject& object = world.createObject("Fade", &game.getLoadedLevel()->transform());
    // Kept inactive while the colour, duration and listener are set, because activation itself
    // starts the fade: the transition is looked up right after setActive(true), with no frame in
    // between.
    object.setActive(false);
    auto& fade = object.addComponent<TransitionFade>();
    fade.color = {0, 0, 1, 1};
    fade.transitionInDuration = 0.25f;
    int invoked = 0;
    fade.action.addListener([&] { ++invoked; });
    object.setActive(true);
    UITransition* transition = world.findObjectOfType<UITransition>();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->color, fade.color);
    EXPECT_FLOAT_EQ(transition->transitionInDuration, 0.25f);
    EXPECT_EQ(invoked, 0);
    // The fade-in of 0.25 s lasts 15 frames, so an action invoked after a single one does not wait
    // for the screen to be covered.
    world.frame();
    EXPECT_EQ(invoked, 1);
    EXPECT_NE(game.getUi(), nullptr);
}

class UILoadingBarTest : public ScreenFixture {
protected:
    /// A loading bar whose bar, 1000 units wide, fills its parent.
    UILoadingBar& makeBar() {
        engine::SceneObject& object = world.createObject("Loading");
        object.addComponent<engine::RectTransform>().setSizeDelta({1000, 100});
        engine::SceneObject& barObject = world.createObject("Frame", &object.transform());
        barObject.addComponent<engine::RectTransform>().setSizeDelta({1000, 100});
        engine::SceneObject& fill = world.createObject(std::string(UILoadingBar::progressImageName),
                                                       &barObject.transform());
        bar = &fill.addComponent<engine::RectTransform>();
        // Anchors at opposite corners with no size of its own stretch the fill over its parent, so
        // offsetMax().x tells how far its right edge is from the full position: 0 is full, -1000
        // is empty, and a progress p gives -1000 * (1 - p).
        bar->setAnchorMin({0, 0});
        bar->setAnchorMax({1, 1});
        bar->setSizeDelta({0, 0});
        return object.addComponent<UILoadingBar>();
    }

    engine::RectTransform* bar = nullptr;
};

// About half the bar is filled after 61 frames and it has finished by frame 122, which fits a run
// of some 2 s. The overshoot of the last step must show neither in the progress nor in the bar,
// both of which end exactly full.
TEST_F(UILoadingBarTest, FillsOverItsDurationThenFinishesOnceAndFadesOut) {
    startGame();
    UILoadingBar& loading = makeBar();
    engine::Ref<UILoadingBar> alive(&loading);
    int finishedSignals = 0;
    engine::Connection finished = loading.loadingFinished.connect([&] { ++finishedSignals; });
    world.frame();
    EXPECT_FLOAT_EQ(loading.progressBarWidth, 1000);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -1000) << "empty below 5 %";
    world.frames(60);
    EXPECT_NEAR(bar->offsetMax().x, -500, 20);
    EXPECT_EQ(finishedSignals, 0);
    world.frames(61);
    EXPECT_TRUE(loading.finished);
    EXPECT_EQ(finishedSignals, 1);
    EXPECT_FLOAT_EQ(loading.progress, 1);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, 0) << "full, not past its end";
    EXPECT_TRUE(loading.isHiding());
    world.frames(26);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "JXSDK: show ZQ:"));
}

TEST_F(UILoadingBarTest, StaysEmptyBelowFivePercentOfItsRange) {
    UILoadingBar& loading = makeBar();
    loading.updateProgressBasedOnElapsedTime = false;
    world.frame();
    // The cut-off is sharp: 0.049 shows as empty, not as -951, while 0.05 is already drawn in
    // proportion as -950.
    loading.setProgress(0.049f);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -1000);
    loading.setProgress(0.05f);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -950);
    // The progress is mapped into the range before it is drawn: 0.5 becomes 0.2 + 0.5 * (0.6 -
    // 0.2) = 0.4, which leaves 600 of the 1000 units empty.
    loading.minProgress = 0.2f;
    loading.maxProgress = 0.6f;
    loading.setProgress(0.5f);
    EXPECT_FLOAT_EQ(bar->offsetMax().x, -600);
    loading.setProgress(1);
    EXPECT_FALSE(loading.finished) << "finishing needs a progress past 1";
}

class UISettingsPanelTest : public ScreenFixture {
protected:
    // hapticsEnabled is static and outlives the fixture, so it is put back even when a test stops
    // between its two clicks.
    ~UISettingsPanelTest() override { Constants::hapticsEnabled = true; }

    engine::Button& makeButton(const std::string& name) {
        engine::SceneObject& object = world.createObject(name);
        object.addComponent<engine::Image>();
        return object.addComponent<engine::Button>();
    }
};

TEST_F(UISettingsPanelTest, TheSeventeenthSoundTapOpensTheDebugConsoleOnce) {
    GameManager& game = startGame();
    game.productionDebugConsole = &makeTemplate<UIManager>("Console");
    world.service<DeveloperSettings>().productionDebugConsole = true;
    // Turned off first, so the check after the last tap can only pass if the taps turned it on.
    FeatureFlags::Instance->debugLoggingEnabled = false;
    engine::SceneObject& screen = world.createObject("Settings Screen");
    screen.addComponent<UIGameplay>().game = &game;
    auto& panel =
        world.createObject("Settings", &screen.transform()).addComponent<UISettingsPanel>();
    for (int tap = 1; tap <= 16; ++tap) {
        panel.handleSoundButtonClick();
    }
    EXPECT_EQ(countOf("UIManager"), 0);
    EXPECT_FALSE(FeatureFlags::Instance->showDebugLevelNavigationButtons);
    panel.handleSoundButtonClick();
    EXPECT_EQ(countOf("UIManager"), 1);
    EXPECT_TRUE(FeatureFlags::Instance->showDebugLevelNavigationButtons);
    EXPECT_TRUE(FeatureFlags::Instance->debugLoggingEnabled);
    panel.handleSoundButtonClick();
    EXPECT_EQ(countOf("UIManager"), 1);
}

TEST_F(UISettingsPanelTest, TheDebugConsoleStaysClosedWithoutTheDeveloperSetting) {
    GameManager& game = startGame();
    game.productionDebugConsole = &makeTemplate<UIManager>("Console");
    engine::SceneObject& screen = world.createObject("Settings Screen");
    screen.addComponent<UIGameplay>().game = &game;
    auto& panel =
        world.createObject("Settings", &screen.transform()).addComponent<UISettingsPanel>();
    engine::LogCapture log;
    for (int tap = 1; tap <= 17; ++tap) {
        panel.handleSoundButtonClick();
    }
    EXPECT_EQ(countOf("UIManager"), 0);
    EXPECT_TRUE(log.mentions("developer tools are off"));
}

TEST_F(UISettingsPanelTest, ButtonsShowTheSoundAndHapticsStatesAndHapticsToggle) {
    engine::Button& sound = makeButton("Sound");
    engine::Button& haptics = makeButton("Haptics");
    engine::SceneObject& object = world.createObject("Settings");
    // The buttons and the volume are in place before the panel becomes active, and it shows their
    // states on activation, as no frame runs before the checks. Alpha 1 stands for on and 0.5 for
    // off; a listener volume of 0 counts as sound off.
    object.setActive(false);
    auto& panel = object.addComponent<UISettingsPanel>();
    panel.soundButton = &sound;
    panel.hapticsButton = &haptics;
    world.service<engine::AudioSystem>().setListenerVolume(0);
    object.setActive(true);
    EXPECT_FLOAT_EQ(sound.getComponent<engine::Image>()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(haptics.getComponent<engine::Image>()->alpha(), 1);

    panel.hndleHapticsButtonClick();
    EXPECT_FALSE(Constants::hapticsEnabled);
    EXPECT_FLOAT_EQ(haptics.getComponent<engine::Image>()->alpha(), 0.5f);
    const auto& events = world.service<engine::Analytics>().events();
    // Calling back() on an empty list is undefined, so this has to stop the test rather than just
    // record a failure.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().message, "Haptic toggled");
    panel.hndleHapticsButtonClick();
    EXPECT_TRUE(Constants::hapticsEnabled);
}

TEST_F(UISettingsPanelTest, SettingsButtonTogglesTheOtherButtons) {
    engine::Button& privacy = makeButton("Privacy");
    engine::Button& apple = makeButton("Apple");
    auto& panel = world.createObject("Settings").addComponent<UISettingsPanel>();
    panel.privacyButton = &privacy;
    panel.appleDataButton = &apple;
    // Asked of the SDK rather than assumed, since the second click brings the Apple button back
    // only where consent is required, while the privacy button returns regardless.
    bool consentRequired = world.service<engine::WesternSdk>().isTrackingAuthorizationRequired();
    panel.handleSettingsButtonClick();
    EXPECT_FALSE(privacy.sceneObject().activeSelf());
    EXPECT_FALSE(apple.sceneObject().activeSelf());
    panel.handleSettingsButtonClick();
    EXPECT_TRUE(privacy.sceneObject().activeSelf());
    EXPECT_EQ(apple.sceneObject().activeSelf(), consentRequired);
}

}  // namespace
}  // namespace posegame::testing
