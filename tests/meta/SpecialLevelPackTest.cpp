// The special packs: claims three levels at a time (all the rest near the end when asked),
// numbers that only grow, the state kept across a restart, an empty list; the way on after a
// pack level (the next one, else the store on the pack's tab) without touching the main level
// number; the couple-dancing mark for older players; and the three teasers of the main list.

#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "meta/packs/CoupleDancingLevel.h"
#include "meta/packs/LovePoseLevel.h"
#include "meta/packs/PoleDancingLevel.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "tests/meta/PackFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

namespace posegame::testing {
namespace {

using ::testing::ElementsAreArray;

// Drives pack managers and the running game through PackFixture, then checks the managers'
// numbers, the stored preferences and the level or screen that follows. Pack tests make a pack,
// run a frame, then call it; preference keys begin with the name given to makePack, as in
// PoleClaimed. Teaser tests put a teaser in the main list as level 2 and look for the offer screen
// or Level 3. The two indices count differently: a current index of 5 makes reward 5 available,
// while a claimed index of 3 covers rewards 0 to 2.
class SpecialLevelPackTest : public PackFixture {};

/// Claims in a pack of ten levels, with and without unlockRemainingIfLessThan3Left.
struct ClaimCase {
    const char* name;
    // When true, a claim that would leave fewer than three levels takes them too: from 6 of 10,
    // three more would leave one, so the claim ends at 10.
    bool unlockRemaining;
    // Expected claimed index after each claim. Its length sets how many claims the test makes, and
    // it must not be empty because the last entry is read with back().
    std::vector<int> claimedAfterEachClaim;
};

class ClaimTest : public SpecialLevelPackTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, ClaimsThreeLevelsAtATime) {
    const ClaimCase& c = GetParam();
    auto& pack =
        makePack<PoleDancingLevelPackManager>("Pole", 10, Tab::PoleDancing, c.unlockRemaining);
    world.frame();
    std::vector<int> claimed;
    for (size_t i = 0; i < c.claimedAfterEachClaim.size(); ++i) {
        pack.handleClaimReward();
        claimed.push_back(pack.getClaimedLevelIndex());
    }
    // Without the switch the fourth claim ends at 12 in a pack of ten, so the claimed index is not
    // cut to the list's length; the bounds checks below matter for that case.
    EXPECT_THAT(claimed, ElementsAreArray(c.claimedAfterEachClaim));
    EXPECT_TRUE(pack.isRewardClaimed(9));
    EXPECT_FALSE(pack.isRewardClaimed(10));  // past the end, whatever was claimed
    EXPECT_FALSE(pack.doesRewardExist(10));
    // The default of -1 tells a key that was never written from a stored number.
    EXPECT_EQ(prefs().getInt("PoleClaimed", -1), c.claimedAfterEachClaim.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClaimTest,
                         ::testing::Values(ClaimCase{"TheRestWhenOneWouldRemain", true, {3, 6, 10}},
                                           ClaimCase{"ThreeEachTime", false, {3, 6, 9, 12}}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique within the suite, so the case names are
                             // written without spaces.
                             return std::string(info.param.name);
                         });

TEST_F(SpecialLevelPackTest, NumbersOnlyGrowAndAClaimClearsTheMark) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 10);
    world.frame();
    pack.setCurrentRewardIndex(5);
    // A lower number is ignored without an error, so 5 stays in force and is itself still
    // available.
    pack.setCurrentRewardIndex(3);
    EXPECT_EQ(pack.getCurrentRewardIndex(), 5);
    EXPECT_FALSE(pack.isRewardAvailable(6));
    EXPECT_TRUE(pack.isRewardAvailable(5));

    pack.setClaimedRewardIndex(3);
    // The mark is raised after the claimed index is already 3, so the next two calls, with 3 and
    // 2, can show that only a real raise clears it.
    pack.addExclamationMark();
    pack.setClaimedRewardIndex(3);  // not a raise: the mark stays
    pack.setClaimedRewardIndex(2);
    EXPECT_EQ(pack.getClaimedLevelIndex(), 3);
    EXPECT_TRUE(pack.exclamationMark);
    pack.setClaimedRewardIndex(4);
    EXPECT_FALSE(pack.exclamationMark);
    // Clearing the mark leaves this flag set, in memory and in the preferences, so a pack can
    // still tell that its mark was shown once.
    EXPECT_TRUE(pack.everShowedExclamationMark);
    EXPECT_EQ(prefs().getInt("PoleCurrent", -1), 5);
    EXPECT_EQ(prefs().getInt("PoleExclamationMark", -1), 0);
    EXPECT_EQ(prefs().getInt("PoleEverShowedExclamationMark", -1), 1);
}

TEST_F(SpecialLevelPackTest, TheStateSurvivesARestart) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "packs-restart";
    // Leftovers from an earlier run would be loaded as the starting state: with 3 already claimed,
    // the single claim below would end at 6 instead of 3.
    std::filesystem::remove_all(folder);
    // The folder is opened before the pack is made, so that the pack reads from it and writes to
    // it.
    world.service<GamePreferences>().open(folder);
    auto& pack = makePack<LovePosesLevelPackManager>("Love", 6, Tab::LovePoses);
    world.frame();
    pack.setCurrentRewardIndex(4);
    pack.handleClaimReward();
    pack.addExclamationMark();
    pack.markAllowShowingInStore();

    // A second world with its own boot stands for the restarted game. Nothing here saves or closes
    // the first preferences, so every change must have reached the folder before it is opened
    // again.
    engine::testing::TestWorld other;
    GameBoot boot(other, bootOptions());
    other.service<GamePreferences>().open(folder);
    engine::SceneObject& object = other.createObject("Love");
    // The name and keys are set while the object is inactive, so they are in place when it becomes
    // active and the pack loads its numbers.
    object.setActive(false);
    auto& again = object.addComponent<LovePosesLevelPackManager>();
    again.name = "Love";
    // Both keys have to match the ones makePack derived from the name Love, or the second pack
    // would find nothing stored.
    again.currentLevelIndexPrefKey = "LoveCurrent";
    again.claimedLevelIndexPrefKey = "LoveClaimed";
    object.setActive(true);
    other.frame();
    EXPECT_EQ(again.getCurrentRewardIndex(), 4);
    EXPECT_EQ(again.getClaimedLevelIndex(), 3);
    EXPECT_TRUE(again.exclamationMark);
    EXPECT_TRUE(again.everShowedExclamationMark);
    EXPECT_TRUE(again.allowShowingInStore);
    std::filesystem::remove_all(folder);
}

TEST_F(SpecialLevelPackTest, AnEmptyListIsAnErrorNamingThePack) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Empty", 0);
    world.frame();
    EXPECT_TRUE(log.mentions("'Empty': the pack has no levels"));
    EXPECT_EQ(pack.levelCount(), 0);
    EXPECT_EQ(pack.levelTemplate(0), nullptr);
    // Claiming from an empty pack must do no harm: reward 0 does not exist, so it may not count as
    // claimed afterwards.
    pack.handleClaimReward();
    EXPECT_FALSE(pack.isRewardClaimed(0));
}

TEST_F(SpecialLevelPackTest, APackLevelGoesOnToTheNextClaimedOneThenToTheStoreOnItsTab) {
    GameManager& game = startGame(2);
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 5, Tab::PoleDancing);
    world.frame();
    pack.handleClaimReward();
    // Indices start at zero but template names at one, so index 1 loads Pole 2. One claim covered
    // indices 0 to 2, which leaves one more claimed level after this one.
    playPackLevel(game, pack, 1);
    ASSERT_EQ(loadedTemplateName(game), "Pole 2");

    winAndContinue(game);
    EXPECT_EQ(loadedTemplateName(game), "Pole 3");
    EXPECT_EQ(pack.getCurrentRewardIndex(), 2);

    winAndContinue(game);  // level 4 is reached now, but not claimed
    EXPECT_EQ(pack.getCurrentRewardIndex(), 3);
    auto* store = dynamic_cast<UIStore*>(game.getUi());
    // A fatal check, because the pointer is dereferenced next; the cast gives null for any other
    // screen.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->levelPackSelection, Tab::PoleDancing);
    EXPECT_EQ(game.getLoadedLevel(), nullptr);

    // The pack's levels paid nothing and left the main level number where it was.
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    EXPECT_EQ(coins->getCurrencyCount(), 0);
}

/// The couple-dancing mark at start: compatibility version, level number, mark shown before.
struct CoupleMarkCase {
    const char* name;
    int compatibilityVersion;
    int levelIndex;
    bool everShowed;
    bool marked;
};

class CoupleMarkTest : public SpecialLevelPackTest,
                       public ::testing::WithParamInterface<CoupleMarkCase> {};

// In these cases the mark needs all three: a compatibility version below 2, a level above 25 and
// no mark shown before. Version 1 at level 26 gets it, while level 25, version 2 or an earlier
// mark each prevent it.
TEST_P(CoupleMarkTest, RaisesTheMarkOnceForOlderPlayersPastLevel25) {
    const CoupleMarkCase& c = GetParam();
    // The preferences are written before the game and the pack exist, because the pack settles its
    // mark from them while starting.
    prefs().setInt("LevelIndex", c.levelIndex);
    prefs().setInt("prAppFirstLaunch", 0);
    prefs().setInt("prAppCompatibilityVersion", c.compatibilityVersion);
    // The key begins with Couple, the name given to makePack below; the two must stay the same.
    prefs().setInt("CoupleEverShowedExclamationMark", c.everShowed ? 1 : 0);
    makeGame();
    auto& pack = makePack<CoupleDancingLevelPackManager>("Couple", 3, Tab::CoupleDancing);
    world.frame();
    EXPECT_EQ(pack.exclamationMark, c.marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoupleMarkTest,
                         ::testing::Values(CoupleMarkCase{"VersionOnePastLevel25", 1, 26, false,
                                                          true},
                                           CoupleMarkCase{"VersionZero", 0, 40, false, true},
                                           CoupleMarkCase{"AtLevel25", 1, 25, false, false},
                                           CoupleMarkCase{"CurrentVersion", 2, 40, false, false},
                                           CoupleMarkCase{"ShownBefore", 1, 40, true, false}),
                         [](const ::testing::TestParamInfo<CoupleMarkCase>& info) {
                             return std::string(info.param.name);
                         });

class TeaserTest : public SpecialLevelPackTest {
protected:
    /// The game at level 2, a teaser T standing as level 2 (opening `levelNumber` levels of
    /// its pack, for the teasers that have the number).
    template <class T>
    T& startOnTeaser(GameManager*& game, int levelNumber = 1) {
        T* teaser = &makeTemplate<T>("Teaser");
        // Decided at compile time: for a teaser type without this field the branch is dropped and
        // levelNumber has no effect.
        if constexpr (requires { teaser->levelNumberInLevelPack; }) {
            teaser->levelNumberInLevelPack = levelNumber;
        }
        // The callback puts the teaser in the lists before level 2 is loaded. It captures a local
        // by reference, so it must run before startGame returns. The game goes out through the
        // parameter because the return value is the teaser.
        game = &startGame(2, [&](GameManager& g) { putInLists(g, 2, *teaser); });
        return *teaser;
    }
    SpecialLevelAdUI* offer(GameManager& game) {
        // Null when there is no UI or when it is another screen, so tests use null to mean that no
        // offer was made.
        return dynamic_cast<SpecialLevelAdUI*>(game.getUi());
    }
    /// With the switch on, teaser T (opening two levels) reaches and claims them in pack P and
    /// offers the pack on `tab`.
    template <class T, class P>
    void expectOpensItsPackUpTo(Tab tab) {
        auto& pack = makePack<P>("Pack", 6, tab);
        GameManager* game = nullptr;
        startOnTeaser<T>(game, 2);
        ASSERT_EQ(loadedTemplateName(*game), "Teaser");
        // Already true before the win: starting the teaser is enough to let its pack into the
        // store.
        EXPECT_TRUE(pack.allowShowingInStore);
        winAndContinue(*game);
        ASSERT_NE(offer(*game), nullptr);
        EXPECT_EQ(offer(*game)->levelPackSelection, tab);
        // Both indices follow the teaser's number, 2, and not the usual claim step of three.
        EXPECT_EQ(pack.getCurrentRewardIndex(), 2);
        EXPECT_EQ(pack.getClaimedLevelIndex(), 2);
        EXPECT_TRUE(pack.exclamationMark);
    }
};

TEST_F(TeaserTest, PoleDancingOffersThePackUntilItPassedLevelThree) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 6);
    GameManager* game = nullptr;
    startOnTeaser<PoleDancingLevel>(game);
    ASSERT_EQ(loadedTemplateName(*game), "Teaser");
    EXPECT_TRUE(pack.allowShowingInStore);

    // Three is the last value that still brings the offer; the next test uses 4 and gets none. It
    // is set with the teaser already loaded, so the decision falls at the win.
    pack.setCurrentRewardIndex(3);
    winAndContinue(*game);
    ASSERT_NE(offer(*game), nullptr);
    EXPECT_EQ(offer(*game)->levelPackSelection, Tab::PoleDancing);
    EXPECT_TRUE(pack.exclamationMark);
    // The main level number moves on even though the offer screen stands in place of Level 3.
    EXPECT_EQ(game->levelIndex, 3);
}

TEST_F(TeaserTest, PoleDancingGoesOnOnceThePackPassedLevelThree) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 6);
    GameManager* game = nullptr;
    startOnTeaser<PoleDancingLevel>(game);
    pack.setCurrentRewardIndex(4);
    winAndContinue(*game);
    EXPECT_EQ(offer(*game), nullptr);
    EXPECT_EQ(loadedTemplateName(*game), "Level 3");
    EXPECT_FALSE(pack.exclamationMark);
}

TEST_F(TeaserTest, PoleDancingGoesOnWhileObjectionableContentIsHidden) {
    auto& pack = makePack<PoleDancingLevelPackManager>("Pole", 6);
    auto& teaser = makeTemplate<PoleDancingLevel>("Teaser");
    GameManager& game = startGame(2, [&](GameManager& g) {
        putInLists(g, 2, teaser);
        // Set in the same callback as the lists, so the flag already holds when the teaser starts.
        // It stops the offer and the mark but not the store permission checked below.
        g.hideObjectionableContent = true;
    });
    winAndContinue(game);
    EXPECT_EQ(offer(game), nullptr);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    EXPECT_FALSE(pack.exclamationMark);
    EXPECT_TRUE(pack.allowShowingInStore);
}

TEST_F(TeaserTest, CoupleDancingWithTheSwitchOnOpensThePackUpToItsNumber) {
    expectOpensItsPackUpTo<CoupleDancingLevel, CoupleDancingLevelPackManager>(Tab::CoupleDancing);
}

TEST_F(TeaserTest, LovePosesWithTheSwitchOnOpensThePackUpToItsNumber) {
    expectOpensItsPackUpTo<LovePoseLevel, LovePosesLevelPackManager>(Tab::LovePoses);
}

TEST_F(TeaserTest, CoupleDancingWithTheSwitchOffGoesStraightOnAndLeavesThePack) {
    auto& pack = makePack<CoupleDancingLevelPackManager>("Couple", 6, Tab::CoupleDancing);
    GameManager* game = nullptr;
    startOnTeaser<CoupleDancingLevel>(game);
    // Switched off only after the teaser has loaded, which shows that the switch is read when the
    // level is won.
    publisher->lawd_V = 0;
    winAndContinue(*game);
    EXPECT_EQ(offer(*game), nullptr);
    EXPECT_EQ(loadedTemplateName(*game), "Level 3");
    EXPECT_EQ(pack.getCurrentRewardIndex(), 0);
    EXPECT_EQ(pack.getClaimedLevelIndex(), 0);
    EXPECT_FALSE(pack.exclamationMark);
}

TEST_F(TeaserTest, ATeaserWhosePackReachedItsNumberIsPassedOver) {
    auto& pack = makePack<CoupleDancingLevelPackManager>("Couple", 6, Tab::CoupleDancing);
    world.frame();
    // The teaser's number defaults to 1, so a pack that has reached 1 makes it pointless: Level 3
    // loads without any win, and the main level number becomes 3.
    pack.setCurrentRewardIndex(1);
    GameManager* game = nullptr;
    startOnTeaser<CoupleDancingLevel>(game);
    EXPECT_EQ(loadedTemplateName(*game), "Level 3");
    EXPECT_EQ(game->levelIndex, 3);
}

}  // namespace
}  // namespace posegame::testing
