// The store's pack tabs (the shipped tab templates): each level button's state by what is
// reached and claimed, which of claim and play shows, the claim with an ad, selecting the tab
// (the mark, title and the automatic claim), an empty pack, and the love-poses second page.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/store/LovePosesStorePanel.h"
#include "meta/store/PoleDancingStorePanel.h"
#include "meta/store/UIStoreButton.h"
#include "tests/meta/PackFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace posegame::testing {
namespace {

// Opens a single shipped store tab under a hand-made store and compares it with the progress of a
// pack built in code. Two numbers drive the tab: the 0-based index of the level reached and the
// count of levels claimed. Each test makes the pack, runs a frame so that it starts, sets these
// numbers and only then opens the tab, because the panel takes its state from the pack while
// opening. `states` condenses the buttons into one string, which lets a whole tab be compared at
// once.
class PackStoreTabTest : public PackFixture {
protected:
    /// A store (not the current screen) with a title, holding an instance of the tab template
    /// `tab`; returns the tab's panel.
    template <class Panel>
    Panel& openTab(GameManager& game, const std::string& tab) {
        engine::SceneObject& object = world.createObject("Store");
        // Each call makes a new store and points `store` at it. Panels from earlier calls stay
        // usable, as their objects remain in the world, but their store can no longer be reached
        // through this field.
        store = &object.addComponent<UIStore>();
        store->game = &game;
        store->title =
            &world.createObject("Title", &object.transform()).addComponent<engine::Text>();
        auto& library = world.service<engine::AssetLibrary>();
        // Placed under the store object, so the panel belongs to this store and not to the game's
        // current screen. No frame runs here, and callers read the buttons straight away.
        engine::SceneObject& panel =
            library.instantiate(library.loadTemplate(tab), &object.transform());
        return *panel.getComponent<Panel>();
    }
    /// One letter per level button: S available and selected, U unlocked (unselected or
    /// grayed out), L locked, H hidden.
    static std::string states(const SpecialLevelPackStorePanel& panel) {
        std::string letters;
        for (const auto& button : panel.buttons) {
            // Comes first because a hidden button can still have one of its images switched on.
            // The images are then tried in a fixed order and the first one shown decides the
            // letter.
            if (!button->sceneObject().activeSelf()) {
                letters += 'H';
            } else if (shown(button->availableImage.get())) {
                letters += 'S';
            } else if (shown(button->lockedImage.get())) {
                letters += 'L';
            } else if (shown(button->unlockedAndUnclaimedImage.get())) {
                letters += 'U';
            } else {
                // Marks a button that shows none of the three images. No expected string contains
                // it, so such a button fails the comparison.
                letters += '?';
            }
        }
        return letters;
    }
    int opened(const std::string& placement) {
        std::vector<std::string> ads = openedAds();
        return static_cast<int>(std::count(ads.begin(), ads.end(), placement));
    }

    // Set by `openTab` and null until then; the world owns the object.
    UIStore* store = nullptr;
};

/// A pole-dancing pack of `count` levels (the tab has four buttons) reached and claimed so far.
struct TabCase {
    const char* name;
    int count;
    // `current` is the index of the level reached, so 1 means the second level, while `claimed`
    // counts levels from the start of the pack.
    int current;
    int claimed;
    const char* states;
    bool claimShown;
    bool playShown;
};

class TabStateTest : public PackStoreTabTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabStateTest, ShowsEachLevelAndClaimOrPlay) {
    const TabCase& c = GetParam();
    GameManager& game = startGame(3);
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", c.count);
    // Lets the pack start before its progress is set, so the values below are the ones the tab
    // finds.
    world.frame();
    pack.setCurrentRewardIndex(c.current);
    pack.setClaimedRewardIndex(c.claimed);
    auto& panel = openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing");
    EXPECT_EQ(states(panel), c.states);
    EXPECT_EQ(shown(panel.claimButton.get()), c.claimShown);
    EXPECT_EQ(shown(panel.playButton.get()), c.playShown);
}

// A button below `current` is S, one from there up to `claimed` is U, and the rest are L. With
// current 1 and claimed 3 that reads S, U, U, L. Play shows while a claimed level is still
// unplayed (1 < 3). Claim shows once the claimed ones are used up and the pack has more (3 and 3
// of 4). With 4 and 4 of 4 neither shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabStateTest,
    ::testing::Values(TabCase{"NothingClaimed", 4, 0, 0, "LLLL", true, false},
                      TabCase{"SecondOfThreeClaimed", 4, 1, 3, "SUUL", false, true},
                      TabCase{"ThreePlayedFourthReached", 4, 3, 3, "SSSL", true, false},
                      TabCase{"AllClaimedThirdReached", 4, 2, 4, "SSUU", false, true},
                      TabCase{"AllPlayed", 4, 4, 4, "SSSS", false, false},
                      TabCase{"ButtonsPastTheEndHide", 3, 1, 3, "SUUH", false, true}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(PackStoreTabTest, TheClaimHidesWhileAPackPlacementIsNotReady) {
    GameManager& game = startGame(3);
    // The pole-dancing placement "skin_mfzs" is ready, but "mission_mfzs", the love-poses one, is
    // not. The claim depends on the packs' placements together, not just on the tab's own.
    usePhone(R"({"channel": "huawei", "ads": {"skin_mfzs": {}, "box_mfzs": {}}})");
    makePack<PoleDancingLevelPackManager>("Pole", 4);
    world.frame();
    auto& panel = openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing");
    EXPECT_EQ(states(panel), "LLLL");
    EXPECT_FALSE(shown(panel.claimButton.get()));
}

TEST_F(PackStoreTabTest, TheClaimPlaysThePacksPlacementThenClaimsThreeAndLoadsTheLatestLevel) {
    GameManager& game = startGame(3);
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 8);
    world.frame();
    // Three reached and three claimed out of eight is a state in which the claim is offered. The
    // claim then adds three, giving 6, and loads index 3, which is "Pole 4".
    pack.setCurrentRewardIndex(3);
    pack.setClaimedRewardIndex(3);
    auto& panel = openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing");
    ASSERT_TRUE(shown(panel.claimButton.get()));
    panel.handleClaimClick();
    // A second click while the ad is pending must not count: one ad opens and the claim stops at
    // 6. Afterwards the button can be clicked again for the next three.
    panel.handleClaimClick();
    world.frames(2);
    EXPECT_EQ(pack.getClaimedLevelIndex(), 6);
    EXPECT_EQ(opened("skin_mfzs"), 1);
    EXPECT_EQ(callCount("TJCustomEvent", "ad_video_ready"), 1);
    EXPECT_TRUE(panel.claimButton->interactable());
    world.frames(70);
    EXPECT_EQ(loadedTemplateName(game), "Pole 4");
    EXPECT_EQ(game.levelIndex, 3);
}

TEST_F(PackStoreTabTest, TheClaimsPlacementIsThePacks) {
    GameManager& game = startGame(3);
    // All three packs exist before the first tab opens, so a tab that picked up another tab's pack
    // would return the wrong placement.
    makePack<PoleDancingLevelPackManager>("Pole", 4);
    makePack<LovePosesLevelPackManager>("Love", 4, Tab::LovePoses);
    makePack<CoupleDancingLevelPackManager>("Couple", 4, Tab::CoupleDancing);
    world.frame();
    EXPECT_EQ(openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing").rewardPlacement(),
              "skin_mfzs");
    EXPECT_EQ(openTab<LovePosesStorePanel>(game, "ui/store-love-poses").rewardPlacement(),
              "mission_mfzs");
    EXPECT_EQ(
        openTab<SpecialLevelPackStorePanel>(game, "ui/store-couple-dancing").rewardPlacement(),
        "box_mfzs");
}

TEST_F(PackStoreTabTest, SelectingTheTabClearsTheMarkShowsItsTitleAndClaimsWhenAsked) {
    GameManager& game = startGame(3);
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 4);
    world.frame();
    pack.addExclamationMark();
    auto& panel = openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing");

    // The tab is selected twice to separate the two effects. The first selection clears the mark
    // and sets the title but claims nothing.
    panel.setStorePanelActive(true);
    EXPECT_FALSE(pack.exclamationMark);
    EXPECT_EQ(store->title->text(), panel.title);
    EXPECT_EQ(pack.getClaimedLevelIndex(), 0);  // no claim unless the offer screen asked

    // With the flag set, selecting the tab claims at once: the count is 3 before another frame
    // runs, and no ad opens. The flag is cleared in the process, so coming back to the tab does
    // not claim again.
    store->autoClickClaimButtonOnStart = true;
    panel.setStorePanelActive(true);
    EXPECT_FALSE(store->autoClickClaimButtonOnStart);
    EXPECT_EQ(pack.getClaimedLevelIndex(), 3);
    world.frames(70);
    EXPECT_EQ(loadedTemplateName(game), "Pole 1");
    EXPECT_EQ(opened("skin_mfzs"), 0);
}

TEST_F(PackStoreTabTest, AnEmptyPackShowsNoLevelAndLoadsNothing) {
    GameManager& game = startGame(3);
    makePack<PoleDancingLevelPackManager>("Pole", 0);
    world.frame();
    auto& panel = openTab<PoleDancingStorePanel>(game, "ui/store-pole-dancing");
    EXPECT_EQ(states(panel), "HHHH");
    EXPECT_FALSE(shown(panel.claimButton.get()));
    EXPECT_FALSE(shown(panel.playButton.get()));
    // Both buttons are hidden, so the methods are called directly to prove that they cope with a
    // pack of no levels by themselves.
    panel.claim();
    panel.handlePlayClick();
    world.frames(70);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");  // the main level stays
}

TEST_F(PackStoreTabTest, LovePosesScrollsToItsSecondPageOnceLevelNineIsReached) {
    GameManager& game = startGame(3);
    auto& pack = makePack<LovePosesLevelPackManager>("Love", 12, Tab::LovePoses);
    world.frame();
    // Index 8 is the last that opens on the first page and index 9 the first that opens on the
    // second. The page is chosen as the tab opens, so the new index is checked on a fresh tab.
    pack.setCurrentRewardIndex(8);
    auto& before = openTab<LovePosesStorePanel>(game, "ui/store-love-poses");
    world.frames(70);
    EXPECT_TRUE(before.isFirstCircleSelected);
    EXPECT_FLOAT_EQ(before.scrollView->anchoredPosition().x, 0);

    pack.setCurrentRewardIndex(9);
    auto& after = openTab<LovePosesStorePanel>(game, "ui/store-love-poses");
    world.frames(70);
    EXPECT_FALSE(after.isFirstCircleSelected);
    // The content is two pages wide, so the second page lies half its width to the left: a width
    // of 2000 would give -1000.
    EXPECT_FLOAT_EQ(after.scrollView->anchoredPosition().x,
                    -0.5f * after.scrollView->rect().width());
}

}  // namespace
}  // namespace posegame::testing
