// The store: the tab it opens on (by the store button's marks and the level played, the VIP
// tab giving way to the challenges before any VIP reward was reached), which tab buttons show,
// one panel per tab, the VIP tab's buttons by what the track reached and claimed, and the
// in-level screen's store button reaching the store and every tab by taps.

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/store/ExpandableTabButton.h"
#include "meta/store/StoreButton.h"
#include "meta/store/UIStorePanel.h"
#include "meta/store/VIPStorePanel.h"
#include "shell/screens/UIGameplay.h"
#include "tests/meta/VipFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace posegame::testing {
namespace {

using Tab = UIStore::LevelPackSelection;
using State = UIStoreButton::StoreButtonState;

// Runs the store screen in a test world over a VIP track and the pack managers, and reads the
// result from scene objects being active or not. Tests usually make the packs, start the game with
// startWithTrack, set marks or switches, and open the store last, since it settles its tabs while
// opening. Panels and tab buttons are listed in the numeric order of Tab, and shownTab casts a
// position back to a tab, so these orders must agree. Managers are found through static Instance
// pointers, which outlast a test.
class StoreTest : public VipFixture {
protected:
    // Clears the managers left by earlier tests. Some tests here make no packs, and without this
    // they could still meet a pack whose world is gone.
    StoreTest() {
        LovePosesLevelPackManager::Instance.reset();
        PoleDancingLevelPackManager::Instance.reset();
        CoupleDancingLevelPackManager::Instance.reset();
        ChallengesLevelPackManager::Instance.reset();
        RewardManager::Instance.reset();
    }

    /// The three packs the store has tabs for (created before the game starts; each may
    /// show in the store when `allowed`) and the challenges.
    void makePacks(bool allowed) {
        // Tests call this before startWithTrack, so the packs exist when the game starts.
        lovePoses = &makePack<LovePosesLevelPackManager>("LovePoses", allowed);
        poleDancing = &makePack<PoleDancingLevelPackManager>("PoleDancing", allowed);
        coupleDancing = &makePack<CoupleDancingLevelPackManager>("CoupleDancing", allowed);
        // The challenges take no permission preference: their tab button is expected in every case
        // of the offer table, whatever allowed says.
        challenges = &world.createObject("Challenges").addComponent<ChallengesLevelPackManager>();
    }
    template <class Pack>
    Pack& makePack(const std::string& name, bool allowed) {
        // Written before the component exists, because the pack picks up its store permission from
        // the preferences when it starts.
        prefs().setInt(name + "AllowShowingInStore", allowed ? 1 : 0);
        engine::SceneObject& object = world.createObject(name);
        // Kept inactive until the name and both keys are set, so the pack never starts with unset
        // keys.
        object.setActive(false);
        Pack& pack = object.addComponent<Pack>();
        pack.name = name;
        pack.currentLevelIndexPrefKey = name + "Current";
        pack.claimedLevelIndexPrefKey = name + "Claimed";
        object.setActive(true);
        return pack;
    }

    /// The store opened on `tab`, started.
    UIStore& openStore(GameManager& game, Tab tab) {
        auto* store = game.showStoreUi();
        // Throws because GoogleTest's fatal assertions cannot be used in a function that returns a
        // value; the exception still fails the test.
        if (!store) {
            throw std::logic_error("no store");
        }
        // Set between creating the store and its first frame, in which the store reads the wanted
        // tab and may replace it.
        store->levelPackSelection = tab;
        world.frame();
        return *store;
    }
    // The order is that of Tab: VIP 0, pole dancing 1, love poses 2, challenges 3, couple dancing
    // 4. Changing it here would make shownTab name the wrong tab.
    static std::vector<UIStorePanel*> panels(const UIStore& store) {
        return {store.vipStorePanel.get(), store.poleDancingStorePanel.get(),
                store.lovePosesStorePanel.get(), store.challengesPanel.get(),
                store.coupleDancingStorePanel.get()};
    }
    // Uses the same order as panels, so one index picks a tab's panel and its button.
    static std::vector<ExpandableTabButton*> tabButtons(const UIStore& store) {
        return {store.vipStoreButton.get(), store.poleDancingStoreButton.get(),
                store.lovePosesStoreButton.get(), store.challengesStoreButton.get(),
                store.coupleDancingStoreButton.get()};
    }
    /// The tab whose panel shows; fails unless exactly one does.
    static Tab shownTab(const UIStore& store) {
        // With two panels active a failure is recorded and the later one is returned; with none,
        // the result is the cast of -1, which is no position in the list.
        std::vector<UIStorePanel*> all = panels(store);
        int shown = -1;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->sceneObject().activeSelf()) {
                EXPECT_EQ(shown, -1) << "two panels show";
                shown = static_cast<int>(i);
            }
        }
        EXPECT_NE(shown, -1) << "no panel shows";
        return static_cast<Tab>(shown);
    }
    // A button that is missing from the screen counts as not shown, so callers need no null check.
    static bool buttonShown(const ExpandableTabButton* button) {
        return button && button->sceneObject().activeSelf();
    }
    /// A finger down and up at the centre of `button`, as a player taps it.
    void tapOn(const engine::Component& button) {
        auto* rect = button.getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Read afresh at each tap, since tab buttons change width and so can move their
        // neighbours.
        engine::Vec2 point = rect->screenRect().center();
        auto& input = world.service<engine::Input>();
        input.queue(engine::InputEvent::touch(engine::InputEventKind::TouchDown, 0, point));
        // The press gets a frame of its own, so the release arrives as a later event and not
        // together with it.
        world.frame();
        input.queue(engine::InputEvent::touch(engine::InputEventKind::TouchUp, 0, point));
        world.frame();
    }

    // The world owns the managers; these pointers are borrowed and stay null in tests that do not
    // call makePacks.
    LovePosesLevelPackManager* lovePoses = nullptr;
    PoleDancingLevelPackManager* poleDancing = nullptr;
    CoupleDancingLevelPackManager* coupleDancing = nullptr;
    ChallengesLevelPackManager* challenges = nullptr;
};

TEST_F(StoreTest, TheStoreButtonOpensTheFirstTabWithNewsElseTheTabOfTheLevelPlayed) {
    makePacks(true);
    startWithTrack(6, {1}, 0, true, 10);
    struct Case {
        const char* name;
        bool vip, love, pole, challenge, couple;
        const char* pack;  // the level played: "" for a main level
        Tab expected;
    };
    // A mark beats the level played, and marks rank as VIP, love poses, pole dancing, challenges,
    // couple dancing, which is not the numeric order of the tabs. With no mark the level's pack
    // decides: Crate leads to the challenges, and a pack without a tab, such as Story, to VIP.
    for (const Case& c : {
             Case{"no news, a main level", false, false, false, false, false, "", Tab::VIP},
             Case{"no news, a love-poses level", false, false, false, false, false, "LovePoses",
                  Tab::LovePoses},
             Case{"no news, a crate level", false, false, false, false, false, "Crate",
                  Tab::Challenges},
             Case{"no news, a couple level", false, false, false, false, false, "CoupleDancing",
                  Tab::CoupleDancing},
             Case{"no news, a story level", false, false, false, false, false, "Story", Tab::VIP},
             Case{"VIP before love poses", true, true, false, false, false, "PoleDancing",
                  Tab::VIP},
             Case{"love poses before pole dancing", false, true, true, false, false, "",
                  Tab::LovePoses},
             Case{"pole dancing before challenges", false, false, true, true, true, "",
                  Tab::PoleDancing},
             Case{"challenges before couple dancing", false, false, false, true, true, "LovePoses",
                  Tab::Challenges},
             Case{"couple dancing alone", false, false, false, false, true, "", Tab::CoupleDancing},
         }) {
        SCOPED_TRACE(c.name);
        // All five marks are assigned in every case because the managers are shared by the whole
        // loop; a mark left from the case before would change the result.
        track->exclamationMark = c.vip;
        lovePoses->exclamationMark = c.love;
        poleDancing->exclamationMark = c.pole;
        challenges->exclamationMark = c.challenge;
        coupleDancing->exclamationMark = c.couple;
        Level level;
        level.isSpecialLevel = *c.pack != 0;
        level.specialLevelPackName = c.pack;
        // defaultTabFor turns the level into a fallback tab, and tabWithNews returns that fallback
        // only when no mark is set. Neither applies the VIP tab's giving way, so VIP is expected
        // here with no reward reached.
        EXPECT_EQ(StoreButton::tabWithNews(StoreButton::defaultTabFor(&level)), c.expected);
        EXPECT_EQ(StoreButton::anyMarkSet(), c.vip || c.love || c.pole || c.challenge || c.couple);
    }
}

TEST_F(StoreTest, TheVipTabGivesWayToTheChallengesUntilTheFirstRewardIsReached) {
    makePacks(true);
    GameManager& game = startWithTrack(6, {1}, 0, true, 10);
    UIStore& store = openStore(game, Tab::VIP);
    EXPECT_EQ(shownTab(store), Tab::Challenges);
    // The store rewrites its own selection as well as the panel, so code that reads the selection
    // later sees the tab that is really open.
    EXPECT_EQ(store.levelPackSelection, Tab::Challenges);
    EXPECT_TRUE(store.challengesStoreButton->expanded);
    EXPECT_FALSE(store.vipStoreButton->expanded);

    store.handleCloseClick();
    // Gives the closing store time to finish before another one is opened.
    world.frames(40);
    // Reaching the reward is enough: nothing is claimed here, yet the VIP tab now opens.
    track->currentRewardIndex = 1;  // reward 0 reached (passed over)
    EXPECT_EQ(shownTab(openStore(game, Tab::VIP)), Tab::VIP);
}

TEST_F(StoreTest, EachTabButtonShowsItsPanelAloneAndWidensItsButton) {
    makePacks(true);
    GameManager& game = startWithTrack(6, {1}, 0, true, 10);
    UIStore& store = openStore(game, Tab::Challenges);
    std::vector<std::pair<void (UIStore::*)(), Tab>> handlers = {
        {&UIStore::handleVIPStoreButtonClick, Tab::VIP},
        {&UIStore::handlePoleDancingStoreButtonClick, Tab::PoleDancing},
        {&UIStore::handleLovePosesStoreButtonClick, Tab::LovePoses},
        {&UIStore::handleChallengesStoreButtonClick, Tab::Challenges},
        {&UIStore::handleCoupleDancingStoreButtonClick, Tab::CoupleDancing}};
    // VIP comes up in this loop although no reward was reached. The switch to the challenges
    // happens when the store opens, not when its tab button is clicked.
    for (const auto& [handler, tab] : handlers) {
        SCOPED_TRACE(static_cast<int>(tab));
        (store.*handler)();
        EXPECT_EQ(shownTab(store), tab);
        std::vector<ExpandableTabButton*> buttons = tabButtons(store);
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Exactly one button may be wide, so each click must also narrow the one that was wide
            // before.
            EXPECT_EQ(buttons[i]->expanded, static_cast<int>(i) == static_cast<int>(tab));
        }
    }
}

/// Which tab buttons show: one case of the table.
struct OfferCase {
    const char* name;
    // Inputs of a case: allowed is stored for all three packs, lawd goes to startWithTrack, and
    // the other two are set on the feature flags and the game.
    bool allowed, lawd, lessNoisy, hideObjectionable;
    // Expected visibility of the three pack buttons; the VIP and challenges buttons are expected
    // in every case.
    bool pole, love, couple;
};

class TabOfferTest : public StoreTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TabOfferTest, TabButtonsShowOnlyForPacksOnOffer) {
    const OfferCase& c = GetParam();
    makePacks(c.allowed);
    GameManager& game = startWithTrack(6, {1}, 0, c.lawd, 10);
    // Both settings need the started game and must be in place before the store opens, which is
    // when the buttons are shown or hidden.
    FeatureFlags::Instance->lessNoisyStore = c.lessNoisy;
    game.hideObjectionableContent = c.hideObjectionable;
    UIStore& store = openStore(game, Tab::Challenges);
    EXPECT_TRUE(buttonShown(store.vipStoreButton.get()));
    EXPECT_TRUE(buttonShown(store.challengesStoreButton.get()));
    EXPECT_EQ(buttonShown(store.poleDancingStoreButton.get()), c.pole);
    EXPECT_EQ(buttonShown(store.lovePosesStoreButton.get()), c.love);
    EXPECT_EQ(buttonShown(store.coupleDancingStoreButton.get()), c.couple);
}

// The packs follow different rules. Pole dancing needs its permission and is hidden with
// objectionable content, but ignores lawd. Love poses and couple dancing need lawd and show
// without permission as long as lessNoisyStore is off, as PacksNotAllowed and LessNoisyStore show
// side by side.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabOfferTest,
    ::testing::Values(OfferCase{"AllOnOffer", true, true, false, false, true, true, true},
                      OfferCase{"LawdOff", true, false, false, false, true, false, false},
                      OfferCase{"PacksNotAllowed", false, true, false, false, false, true, true},
                      OfferCase{"LessNoisyStore", false, true, true, false, false, false, false},
                      OfferCase{"ObjectionableHidden", true, true, false, true, false, true, true}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TheStoreMarksTheTabsWithNewsAndClearsEveryMarkHalfASecondLater) {
    makePacks(true);
    GameManager& game = startWithTrack(6, {1}, 0, true, 10);
    track->addExclamationMark();
    lovePoses->addExclamationMark();
    challenges->addExclamationMark();
    UIStore& store = openStore(game, Tab::Challenges);
    // The mark is looked up as a child by its name; a button without such a child counts as
    // unmarked.
    auto markShown = [](const ExpandableTabButton* button) {
        const engine::Transform* mark = button->transform().find("Exclamation Mark");
        return mark && mark->sceneObject().activeSelf();
    };
    EXPECT_TRUE(markShown(store.lovePosesStoreButton.get()));
    EXPECT_TRUE(markShown(store.challengesStoreButton.get()));
    EXPECT_FALSE(markShown(store.poleDancingStoreButton.get()));
    // Still set right after opening: the marks have to last long enough for the tab buttons to
    // show them.
    EXPECT_TRUE(track->exclamationMark);
    // Slightly more than the half second, so frame rounding cannot leave the clearing just ahead.
    runSeconds(0.55f);
    EXPECT_FALSE(track->exclamationMark);
    // Cleared although only the challenges tab was opened; the player need not visit a tab to lose
    // its mark.
    EXPECT_FALSE(lovePoses->exclamationMark);
    EXPECT_FALSE(challenges->exclamationMark);
    // The stored marks are cleared too, otherwise they would come back at the next start.
    EXPECT_EQ(prefs().getInt("VIPExclamationMark", -1), 0);
    EXPECT_EQ(prefs().getInt("LovePosesExclamationMark", -1), 0);
}

class VipTabTest : public StoreTest {
protected:
    // Gives access to the members only the VIP panel has. A missing panel and one of another type
    // both end in the exception.
    VIPStorePanel& vipTab(UIStore& store) {
        auto* tab = dynamic_cast<VIPStorePanel*>(store.vipStorePanel.get());
        if (!tab) {
            throw std::logic_error("the VIP panel is no VIPStorePanel");
        }
        return *tab;
    }
    // Works out the state from what the player would see. The order matters: the available image
    // means selected, then the locked image means unavailable, and only with neither showing does
    // the button being interactable separate unselected from grayed out.
    static State stateOf(const UIStoreButton& button) {
        if (button.availableImage->sceneObject().activeSelf()) {
            return State::AvailableAndSelected;
        }
        if (button.lockedImage->sceneObject().activeSelf()) {
            return State::Unavailable;
        }
        return button.button->isInteractable() ? State::AvailableAndUnselected
                                               : State::AvailableAndGrayedOut;
    }
};

TEST_F(VipTabTest, AClaimedRewardShowsItsSceneAndPlaysAgain) {
    // A current index of 1 with reward 0 stored as claimed describes a player who has finished the
    // first reward. Both are written before the start, when the track loads them.
    prefs().setInt("PRCurrentRewardIndx", 1);
    prefs().setInt("ClaimedRewardConfig0", 1);
    // The game stands at level 6 with 30 percent on the track, so progress alone would suggest a
    // boost; the second reward's start level is what rules it out.
    GameManager& game = startWithTrack(6, {1, 20}, 30, false, 10);
    UIStore& store = openStore(game, Tab::VIP);
    VIPStorePanel& tab = vipTab(store);
    EXPECT_EQ(stateOf(*tab.buttons[0]), State::AvailableAndSelected);
    EXPECT_TRUE(tab.buttons[0]->checkmarkImage->sceneObject().activeSelf());
    EXPECT_EQ(stateOf(*tab.buttons[1]), State::Unavailable);
    // A locked reward still shows its own picture.
    EXPECT_EQ(tab.buttons[1]->levelImage->sprite(), "ui/vip-2");
    // Reward 1 is not due before level 21: nothing to boost, so the claimed one is played.
    EXPECT_FALSE(showing(tab.boostButton));
    EXPECT_FALSE(showing(tab.claimButton));
    EXPECT_TRUE(showing(tab.playButton));
    EXPECT_EQ(store.title->text(), "Dancer 1");
    // Exactly one copy, so the panel neither leaves the scene out nor creates it twice.
    EXPECT_EQ(countNamed("VIP Scene 1(Clone)"), 1);

    // Calls the handler directly, as the button is hidden: even then no boost ad may open while
    // nothing is due.
    tab.handleBoostClick();
    world.frame();
    EXPECT_THAT(openedAds(), ::testing::Not(::testing::Contains("fast_mfzs")));
    press(tab.playButton.get());
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "VIP 1");
    // Replaying a VIP level leaves the main level number alone.
    EXPECT_EQ(game.levelIndex, 6);
}

TEST_F(VipTabTest, ARewardPassedOverIsClaimedHereAndItsLevelPlays) {
    // The index is 1 but no claim is stored for reward 0, which is what makes it passed over.
    prefs().setInt("PRCurrentRewardIndx", 1);
    prefs().setInt("VIPExclamationMark", 1);
    GameManager& game = startWithTrack(6, {1, 1}, 20, false, 10);
    UIStore& store = openStore(game, Tab::VIP);
    VIPStorePanel& tab = vipTab(store);
    // Open to a tap but neither selected nor ticked, unlike the claimed reward in the test before.
    EXPECT_EQ(stateOf(*tab.buttons[0]), State::AvailableAndUnselected);
    EXPECT_FALSE(tab.buttons[0]->checkmarkImage->sceneObject().activeSelf());
    EXPECT_TRUE(showing(tab.claimButton));
    EXPECT_FALSE(showing(tab.boostButton));  // the claim comes first
    EXPECT_TRUE(tab.buttons[0]->transform().find("Exclamation Mark")->sceneObject().activeSelf());

    press(tab.claimButton.get());
    world.frame();
    EXPECT_THAT(openedAds(), ::testing::Contains("gift_mfzs"));
    EXPECT_TRUE(track->isRewardClaimed(0));
    // Claiming an earlier reward must not disturb the one in progress: the track stays at reward 1
    // with its 20 percent.
    EXPECT_EQ(track->currentRewardIndex, 1);
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 20);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "VIP 1");
}

TEST_F(VipTabTest, ADueRewardBelowOneHundredOffersTheBoostAndItsSilhouette) {
    GameManager& game = startWithTrack(6, {1}, 40, false, 10);
    // Opened on another tab and then clicked over, because with no reward reached a store opened
    // on VIP would switch to the challenges.
    UIStore& store = openStore(game, Tab::Challenges);
    store.handleVIPStoreButtonClick();
    VIPStorePanel& tab = vipTab(store);
    EXPECT_EQ(stateOf(*tab.buttons[0]), State::Unavailable);
    // With the only reward still locked, no button is selected, and -1 stands for that.
    EXPECT_EQ(tab.selectedButtonIndex, -1);
    EXPECT_TRUE(showing(tab.boostButton));
    EXPECT_FALSE(showing(tab.playButton));
    EXPECT_EQ(store.title->text(), "特殊人物");
    EXPECT_TRUE(store.rewardSilhouetteImage->sceneObject().activeSelf());
    // 40 percent becomes a fill of 0.4, and the silhouette has it at once.
    EXPECT_FLOAT_EQ(store.rewardSilhouetteImage->fillAmount(), 0.4f);
    // The bar on the boost button needs about a second to reach the same 0.4, so it is read later
    // and with a small tolerance.
    runSeconds(1.05f);
    EXPECT_NEAR(tab.boostButtonProgress->fillAmount(), 0.4f, 1e-4);

    press(tab.boostButton.get());
    world.frames(2);
    // The boost adds 20 points: 40 becomes 60.
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 60);
    auto* screen = dynamic_cast<VIPRewardUI*>(game.getUi());
    ASSERT_NE(screen, nullptr);
    // The reward screen that replaces the store is told not to present the percentage boost, which
    // the player has just used.
    EXPECT_TRUE(screen->avoidShowingPercentageBoost);
}

TEST_F(StoreTest, TheInLevelStoreButtonReachesTheStoreAndEveryTabByTaps) {
    makePacks(true);
    GameManager& game = startWithTrack(6, {1}, 0, true, 10);
    // Lets the store stay on the VIP tab; at index 0 it would open on the challenges and the first
    // check of the shown tab would fail.
    track->currentRewardIndex = 1;
    auto& library = world.service<engine::AssetLibrary>();
    // The real gameplay screen is set before showGameplayUi, so the HUD with its store button
    // exists to be tapped.
    game.gameplayUiPrefab = library.loadTemplate("ui/gameplay").getComponent<UIGameplay>();
    game.showGameplayUi();
    world.frames(2);
    auto* hud = BlendShapeGameplayUI::findNear(world);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(showing(hud->storeButton));

    tapOn(*hud->storeButton);
    auto* store = dynamic_cast<UIStore*>(game.getUi());
    ASSERT_NE(store, nullptr);
    // Entering the store unloads the level; closing it at the end of the test has to load it
    // again.
    EXPECT_EQ(game.getLoadedLevel(), nullptr);
    world.frames(60);  // faded in
    EXPECT_EQ(shownTab(*store), Tab::VIP);
    std::vector<ExpandableTabButton*> buttons = tabButtons(*store);
    // VIP is already open, so it comes last; that way each tap has to change the tab.
    for (int tab : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(tab);
        tapOn(*buttons[static_cast<size_t>(tab)]);
        world.frames(30);  // the buttons widen and narrow
        EXPECT_EQ(static_cast<int>(shownTab(*store)), tab);
    }
    // Closing returns to the main level the player left, number 6.
    tapOn(*store->transform().find("Close Button")->sceneObject().getComponent<engine::Button>());
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 6");
}

TEST_F(StoreTest, TheStoreButtonWaitsForItsLevelNumber) {
    // Starts at level 4, where the test before used 6. The HUD itself must still be there, so only
    // its store button is held back.
    GameManager& game = startWithTrack(4, {1}, 0, false, 10);
    auto& library = world.service<engine::AssetLibrary>();
    game.gameplayUiPrefab = library.loadTemplate("ui/gameplay").getComponent<UIGameplay>();
    game.showGameplayUi();
    world.frames(2);
    auto* hud = BlendShapeGameplayUI::findNear(world);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(showing(hud->storeButton));  // level 4, shown from 5
}

}  // namespace
}  // namespace posegame::testing
