// The pack offer screen: what each tab shows, the play button while a placement is missing,
// the claim (the tab's placement, then the store on the same tab claiming at once, without a
// second ad) and no thanks.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/TextSpeechBubbleSprite.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/store/PoleDancingStorePanel.h"
#include "tests/meta/PackFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace posegame::testing {
namespace {

// Opens the offer screen through the game, sets its tab and checks what the screen shows and where
// its buttons lead. `OfferRowTest` runs one table row per tab, while the plain tests follow a
// click through the ad to the next screen or level. Setup order matters: `startGame` installs the
// phone and the templates, changes to either come after it, and `showOffer` comes last because the
// screen reads them as it opens and starts. Ads, sounds and cloned objects are counted, so
// something that happens twice fails just as something missing does.
class PackOfferScreenTest : public PackFixture {
protected:
    /// Reward-scene templates named after their field, set on the offer template.
    void giveRewardScenes(GameManager& game) {
        // The scenes go on the template, not on an open screen, so this has to run before
        // `showOffer`.
        SpecialLevelAdUI& offer = *game.specialLevelAdUI;
        // Names each template after its scene, because the clones are later found by that name
        // followed by "(Clone)".
        auto scene = [&](const char* name) {
            return &makeTemplate<engine::RectTransform>(name).sceneObject();
        };
        offer.loveRewardScene = scene("Love Scene");
        offer.poleDancingRewardScene = scene("Pole Scene");
        offer.coupleDancingRewardScene1 = scene("Couple Scene 1");
        offer.coupleDancingRewardScene2 = scene("Couple Scene 2");
        offer.crateChallengeRewardScene = scene("Crate Scene");
        offer.squidChallengeRewardScene = scene("Squid Scene");
    }
    /// The offer screen on `tab`, started.
    SpecialLevelAdUI& showOffer(GameManager& game, Tab tab) {
        auto* screen = dynamic_cast<SpecialLevelAdUI*>(game.showSpecialLevelPackAdUi());
        if (!screen) {
            throw std::logic_error("no offer screen");
        }
        // Set between creating the screen and running its first frames, since the start code
        // builds the offer from the tab. Setting it after the frames would show the offer of
        // another tab.
        screen->levelPackSelection = tab;
        world.frames(2);
        return *screen;
    }
    int played(const std::string& clip) {
        std::vector<std::string> names = playedNames();
        return static_cast<int>(std::count(names.begin(), names.end(), clip));
    }
};

/// One row of what the offer shows by tab.
struct OfferCase {
    // `squid` chooses between the two challenge offers, and `levelIndex` between the two couple
    // scenes. `scene` names the one reward scene expected to be cloned.
    const char* name;
    UIStore::LevelPackSelection tab;
    bool squid;
    int levelIndex;
    const char* title;
    const char* message;
    const char* claimText;
    bool warning;
    bool claimShown;
    const char* scene;
    bool latinMusic;
};

class OfferRowTest : public PackOfferScreenTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferRowTest, ShowsTheTabsOffer) {
    const OfferCase& c = GetParam();
    GameManager& game = startGame(c.levelIndex);
    // Created before the offer opens, so that the Challenges tab can find which challenge is on.
    // Each row gets this manager, though only the two Challenges rows depend on it.
    world.createObject("Challenges").addComponent<ChallengesLevelPackManager>().challenge =
        c.squid ? ChallengesPanel::ChallengeType::Squid : ChallengesPanel::ChallengeType::Crate;
    giveRewardScenes(game);
    SpecialLevelAdUI& screen = showOffer(game, c.tab);

    EXPECT_EQ(screen.title->text(), c.title);
    EXPECT_EQ(screen.textSpeechBubbleSprite->message, c.message);
    for (const auto& text : screen.claimButtonTextTitles) {
        EXPECT_EQ(text->text(), c.claimText);
    }
    EXPECT_EQ(screen.sexuallSuggestiveContentWarning->activeSelf(), c.warning);
    EXPECT_EQ(shown(screen.claimButton.get()), c.claimShown);
    EXPECT_TRUE(shown(screen.playButton.get()));  // every pack placement is ready
    // Checks all six scenes and not just the expected one. The comparison on the right becomes 1
    // or 0: in the PoleDancing row "Pole Scene(Clone)" must exist once and the other five not at
    // all.
    for (const char* scene : {"Love Scene", "Pole Scene", "Couple Scene 1", "Couple Scene 2",
                              "Crate Scene", "Squid Scene"}) {
        EXPECT_EQ(countNamed(std::string(scene) + "(Clone)"), std::string(scene) == c.scene)
            << scene;
    }
    EXPECT_EQ(played("LatinMusic"), c.latinMusic ? 1 : 0);
    EXPECT_EQ(played("ChestUnlock"), 1);
}

using T = UIStore::LevelPackSelection;
// Levels 40 and 41 pin the boundary between the two couple scenes: 40 still shows the first, 41
// the second. SquidChallenge is the only row without a claim button, and VIP stands for the tabs
// that have no offer of their own. The lambda turns `name` into the test's suffix, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tabs, OfferRowTest,
    ::testing::Values(
        OfferCase{"PoleDancing", T::PoleDancing, false, 2, "热辣舞蹈!!", "更多姿势等你探索!",
                  "解锁后续\n3个舞蹈!", true, true, "Pole Scene", false},
        OfferCase{"LovePoses", T::LovePoses, false, 2, "恋爱日常!!", "更多姿势等你探索!",
                  "解锁后续\n3个姿势!", true, true, "Love Scene", false},
        OfferCase{"CrateChallenge", T::Challenges, false, 2, "短视频挑战!", "牛奶箱挑战赛", "解锁!",
                  false, true, "Crate Scene", false},
        OfferCase{"SquidChallenge", T::Challenges, true, 2, "国王游戏挑战!", "红灯停，绿灯行",
                  "开始游戏", false, false, "Squid Scene", false},
        OfferCase{"CoupleDancingUpToLevel40", T::CoupleDancing, false, 40, "双人舞!!",
                  "更多姿势等你探索!", "解锁后续\n3个舞蹈!", false, true, "Couple Scene 1", true},
        OfferCase{"CoupleDancingPastLevel40", T::CoupleDancing, false, 41, "双人舞!!",
                  "更多姿势等你探索!", "解锁后续\n3个舞蹈!", false, true, "Couple Scene 2", true},
        OfferCase{"AnyOtherTab", T::VIP, false, 2, "", "更多姿势等你探索!", "领取", false, true, "",
                  false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(PackOfferScreenTest, ThePlayButtonHidesWhileAPackPlacementIsNotReady) {
    prefs().setInt("LevelIndex", 2);
    GameManager& game = startGame(2);
    // Replaces the phone that `startGame` installed, so it has to come after that call. The list
    // lacks "box_mfzs", the couple-dancing pack's placement. Play hides although the open tab's
    // own "skin_mfzs" is ready, while claim stays.
    usePhone(R"({"channel": "huawei", "ads": {"skin_mfzs": {}, "mission_mfzs": {},
                 "buff_mfzs": {}}})");
    SpecialLevelAdUI& screen = showOffer(game, Tab::PoleDancing);
    EXPECT_FALSE(shown(screen.playButton.get()));
    EXPECT_TRUE(shown(screen.claimButton.get()));
}

TEST_F(PackOfferScreenTest, ClaimingOpensTheStoreOnTheTabWhichClaimsAtOnceWithoutASecondAd) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 5, Tab::PoleDancing);
    GameManager& game = startGame(3);
    // Swaps the fixture's plain store for the shipped one, which has the tabs that carry out the
    // claim. It must be in place before the click that opens the store.
    game.storeUiPrefab =
        world.service<engine::AssetLibrary>().loadTemplate("ui/store").getComponent<UIStore>();
    SpecialLevelAdUI& screen = showOffer(game, Tab::PoleDancing);
    world.frames(40);
    screen.handleClaimClick();
    // The second click comes before the ad has answered and must not open another; the counts of 1
    // below prove it.
    screen.handleClaimClick();
    world.frames(1);  // the placement answers in the frame after; the store starts in the next
    auto* store = dynamic_cast<UIStore*>(game.getUi());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->levelPackSelection, Tab::PoleDancing);
    // Still set because the store has not started yet. Selecting the tab uses the flag up.
    EXPECT_TRUE(store->autoClickClaimButtonOnStart);
    EXPECT_EQ(callCount("TJCustomEvent", "ad_video_ready"), 1);

    world.frames(70);  // the store selects the tab, which claims and loads the latest level
    // The claim raises the claimed count from 0 to 3 and loads the first unplayed level, "Pole 1".
    // The main level index stays at 3, as a pack level does not count as progress in the main
    // list.
    EXPECT_EQ(pack.getClaimedLevelIndex(), 3);
    EXPECT_EQ(loadedTemplateName(game), "Pole 1");
    std::vector<std::string> ads = openedAds();
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "skin_mfzs"), 1);
    EXPECT_EQ(game.levelIndex, 3);
}

TEST_F(PackOfferScreenTest, ATabWithoutAPlacementClaimsNothing) {
    GameManager& game = startGame(3);
    SpecialLevelAdUI& screen = showOffer(game, Tab::VIP);
    screen.handleClaimClick();
    world.frames(5);
    // The offer is still the current screen, so a click on a tab without a placement neither
    // closes it nor opens the store.
    EXPECT_EQ(game.getUi(), &screen);
    for (const std::string& ad : openedAds()) {
        EXPECT_EQ(ad.find("_mfzs"), std::string::npos) << ad;
    }
}

TEST_F(PackOfferScreenTest, NoThanksGoesOnWithTheMainLevelsOnce) {
    GameManager& game = startGame(3);
    SpecialLevelAdUI& screen = showOffer(game, Tab::PoleDancing);
    screen.handleNoThanksClick();
    // The first click disables both buttons, but calling the handler directly bypasses them. That
    // the ad opens only once shows that the handler keeps its own guard.
    screen.handleNoThanksClick();
    EXPECT_FALSE(screen.claimButton->interactable());
    EXPECT_FALSE(screen.noThanksButton->interactable());
    world.frames(70);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    std::vector<std::string> ads = openedAds();
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "game_fail"), 1);
}

}  // namespace
}  // namespace posegame::testing
