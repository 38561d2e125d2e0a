/*
 * Checks how a level list maps a requested level number to an entry, and how that mapping is
 * replaced. A text of character pairs is decoded by LevelOrderConfigurator into a permutation,
 * which the list stores in `levelOrder` and applies on lookup. A routine on the list takes that
 * text from a debug field or from remote configuration, checking every 3 s whether it is
 * available. Level numbers given to `getLevel` start at 1, while positions in the permutation, the
 * swap texts and the unlock data start at 0.
 */
#include "engine/analytics/Analytics.h"
#include "engine/analytics/ScriptedAnalyticsBackend.h"
#include "engine/western/ScriptedWesternSdkBackend.h"
#include "engine/western/WesternSdk.h"
#include "shell/level/LevelOrderConfigurator.h"
#include "shell/level/UnlockableItemModel.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

namespace posegame::testing {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

class LevelDefinitionListTest : public ShellFixture {
protected:
    LevelDefinitionList& tenLevels() { return makeList("Ten", makeLevels(10)); }
    // Turns a null level into the text "none", so that missing levels can be compared in the same
    // table as found ones.
    static std::string levelName(LevelDefinitionList& list, int index) {
        Level* level = list.getLevel(index);
        return level ? level->name() : "none";
    }
};

// The number is reduced to a position first: 23 becomes (23 - 1) % 10 = 2, the third level. Zero
// and negative numbers give null instead of wrapping backwards, and an empty list gives null as
// well.
TEST_F(LevelDefinitionListTest, LookupWrapsAroundTheList) {
    LevelDefinitionList& list = tenLevels();
    struct Case {
        int index;
        const char* expected;
    };
    for (Case c : {Case{1, "Level 1"}, Case{10, "Level 10"}, Case{11, "Level 1"},
                   Case{20, "Level 10"}, Case{23, "Level 3"}, Case{0, "none"}, Case{-4, "none"}}) {
        EXPECT_EQ(levelName(list, c.index), c.expected) << c.index;
    }
    EXPECT_EQ(list.getLevelCount(), 10);
    EXPECT_EQ(list.getLevel(7)->levelIndex, 7);
    EXPECT_EQ(makeList("Empty", {}).getLevel(1), nullptr);
}

TEST_F(LevelDefinitionListTest, APermutationShorterThanTheListLeavesTheRestInPlace) {
    LevelDefinitionList& list = tenLevels();
    // Position p shows entry `order[p]`, so level 1 now shows entry 2, the third level. Positions
    // from 3 on are not covered and keep their own entry.
    list.setLevelOrder({2, 0, 1});
    EXPECT_EQ(levelName(list, 1), "Level 3");
    EXPECT_EQ(levelName(list, 2), "Level 1");
    EXPECT_EQ(levelName(list, 3), "Level 2");
    EXPECT_EQ(levelName(list, 4), "Level 4");
    // Wrapping comes before reordering: 11 becomes position 0, and that position holds entry 2.
    EXPECT_EQ(levelName(list, 11), "Level 3");
    EXPECT_TRUE(log.mentions("Original level order:\n0. Ten 1\n1. Ten 2"));
    EXPECT_TRUE(log.mentions("Overriding level order:\n0. Ten 3\n1. Ten 1\n2. Ten 2\n3. Ten 4"));

    // Initializing drops an override, so an order that should last has to be set after this call.
    list.initialize();
    EXPECT_FALSE(list.levelOrder);
    EXPECT_EQ(levelName(list, 1), "Level 1");
}

// A pair names the position to take an entry from and the one to put it at, and the entries
// between shift. "AD" therefore gives 1, 2, 3, 0 and not the plain exchange 3, 1, 2, 0. Later
// pairs work on the result of earlier ones.
TEST_F(LevelDefinitionListTest, SwapTextsMoveEntriesOrAreRejectedWhole) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> order;
        const char* error;
    };
    const Case cases[] = {
        {"BA", std::vector<int>{1, 0, 2, 3}, nullptr},
        {"AD", std::vector<int>{1, 2, 3, 0}, nullptr},
        {"BADC", std::vector<int>{1, 0, 3, 2}, nullptr},
        {"", std::nullopt, nullptr},
        {"ABC", std::nullopt, "Unrecognized level order swap string! ABC"},
        {"BA!A", std::nullopt, "Unrecognized level order swap indexes! BA!A"},
    };
    for (const Case& c : cases) {
        log.clear();
        LevelDefinitionList& list = makeList(c.text, makeLevels(4));
        LevelOrderConfigurator::configureLevelOrder(list, c.text);
        EXPECT_EQ(list.levelOrder, c.order) << c.text;
        EXPECT_TRUE(log.contains(LogLevel::Info,
                                 std::string("Configuring level order for hash: ") + c.text));
        if (std::string(c.text) == "BA") {
            EXPECT_TRUE(
                log.contains(LogLevel::Info, "Performing level swap. From 1 to 0 (item: 1)"));
        }
        if (c.error) {
            EXPECT_THAT(log.texts(LogLevel::Error), ElementsAre(c.error));
        } else {
            EXPECT_EQ(log.count(LogLevel::Error), 0) << c.text;
        }
    }
}

// Capitals take 0 to 25, small letters 26 to 51, and the characters from '0' to '@' continue from
// 52 in ASCII order. '@' has code 64, 16 above '0', hence 68. Anything else gives -1.
TEST_F(LevelDefinitionListTest, SwapCharactersMapToPositions) {
    const std::pair<char, int> cases[] = {{'A', 0},  {'Z', 25}, {'a', 26}, {'z', 51}, {'0', 52},
                                          {'9', 61}, {':', 62}, {'=', 65}, {'@', 68}, {'!', -1},
                                          {'[', -1}, {' ', -1}, {'~', -1}};
    for (auto [character, position] : cases) {
        EXPECT_EQ(LevelOrderConfigurator::asciiToLevelIndex(character), position) << character;
    }
    EXPECT_EQ(LevelOrderConfigurator::asciiToLevelIndex(0xE4), -1);
}

TEST_F(LevelDefinitionListTest, ASwapOutsideTheListThrows) {
    LevelDefinitionList& list = makeList("Four", makeLevels(4));
    // 'Z' is a valid character, but its position 25 lies beyond four levels. Unlike malformed
    // text, which is logged, this throws, whether the position is the source or the target, and
    // leaves no partial order behind.
    EXPECT_THROW(LevelOrderConfigurator::configureLevelOrder(list, "AZ"), std::out_of_range);
    EXPECT_THROW(LevelOrderConfigurator::configureLevelOrder(list, "ZA"), std::out_of_range);
    EXPECT_FALSE(list.levelOrder);
}

TEST_F(LevelDefinitionListTest, ItemsUnlockFromTheirLevelsPositionAfterAtMostFiveSteps) {
    std::vector<Level*> levels = makeLevels(12);
    std::vector<UnlockableItemModel*> items;
    for (int number : {1, 4, 12}) {
        // The Level template merely provides a scene object to carry the item component.
        auto& item = makeTemplate<Level>("Item " + std::to_string(number))
                         .sceneObject()
                         .addComponent<UnlockableItemModel>();
        levels[number - 1]->unlockableItem = &item;
        items.push_back(&item);
    }
    LevelDefinitionList& list = makeList("Items", levels);
    list.initialize();
    // The item of the first level is left out of the list: its position is 0, so there are no
    // steps to take before it. Position 3 gives 3 steps, and position 11 is capped at 5.
    ASSERT_EQ(list.unlockableItems.size(), 2u);
    EXPECT_EQ(list.unlockableItems[0], items[1]);
    EXPECT_EQ(items[1]->levelIndexAtWhichItsUnlocked, 3);
    EXPECT_EQ(items[1]->numberOfStepsToUnlock, 3);
    EXPECT_EQ(items[2]->levelIndexAtWhichItsUnlocked, 11);
    EXPECT_EQ(items[2]->numberOfStepsToUnlock, 5);
    EXPECT_EQ(items[0]->numberOfStepsToUnlock, 0);
}

TEST_F(LevelDefinitionListTest, RemoteOrderRoutineUsesTheDebugTextOrTheFetchedOne) {
    auto& sdk = world.service<engine::WesternSdk>();
    sdk.setBackend(std::make_unique<engine::ScriptedWesternSdkBackend>());
    auto& analytics = world.service<engine::Analytics>();
    auto& remote = analytics.setBackend(std::make_unique<engine::ScriptedAnalyticsBackend>());
    remote.setRemoteConfigValue("LevelOrder", "CA");

    LevelDefinitionList& debug = makeList("Debug", makeLevels(4));
    debug.debugGameAnalyticsLevelOrderValue = "BA";
    LevelDefinitionList& fetched = makeList("Fetched", makeLevels(4));
    fetched.gameAnalyticsLevelOrderKey = "LevelOrder";
    debug.startRoutine(debug.doConfigureAnalyzeLevelOrder());
    fetched.startRoutine(fetched.doConfigureAnalyzeLevelOrder());

    world.frames(185);  // 3 s and a little: the debug text is ready, the SDK is not
    EXPECT_EQ(debug.levelOrder, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_FALSE(fetched.levelOrder);

    // The SDK becomes ready between two checks, so the fetched text is picked up at the next one.
    // By then 365 frames, or about 6.08 s, have passed.
    sdk.reportReady();
    world.frames(180);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Fetched hash: CA"));
    // "CA" moves position 2 to the front. The text is also kept in the preferences under its
    // configuration key.
    EXPECT_EQ(fetched.levelOrder, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(prefs().getString("LevelOrder"), "CA");
}

TEST_F(LevelDefinitionListTest, RemoteOrderErrorsAreLoggedAndTheListIsKept) {
    world.service<engine::WesternSdk>().initialise();  // the desktop SDK is ready at once
    LevelDefinitionList& list = makeList("Three", makeLevels(3));
    // 'z' stands for position 51, outside the three levels. The exception seen in the direct calls
    // must be caught within the routine and logged here.
    list.debugGameAnalyticsLevelOrderValue = "Az";
    list.startRoutine(list.doConfigureAnalyzeLevelOrder());
    world.frames(185);
    EXPECT_TRUE(log.mentions("Error while configuring level order"));
    EXPECT_FALSE(list.levelOrder);
    EXPECT_EQ(levelName(list, 3), "Level 3");
}

TEST_F(LevelDefinitionListTest, RemoteOrderGivesUpAfterSixChecks) {
    world.service<engine::WesternSdk>().setBackend(
        std::make_unique<engine::ScriptedWesternSdkBackend>());
    LevelDefinitionList& list = makeList("Waiting", makeLevels(3));
    list.gameAnalyticsLevelOrderKey = "LevelOrder";
    engine::RoutineHandle routine = list.startRoutine(list.doConfigureAnalyzeLevelOrder());
    // Six checks 3 s apart take 18 s, or 1080 frames. The routine must still run at frame 1070 and
    // be over by frame 1090.
    world.frames(60 * 18 - 10);
    EXPECT_TRUE(list.isRoutineRunning(routine));
    world.frames(20);
    EXPECT_FALSE(list.isRoutineRunning(routine));
    EXPECT_FALSE(log.mentions("Fetched hash"));
}

TEST_F(LevelDefinitionListTest, GenerateListsTheChildren) {
    LevelDefinitionList& list = makeList("Listed", makeLevels(2));
    list.generate();
    // The listing counts from 1, unlike the order logs, which count from 0.
    EXPECT_TRUE(log.contains(LogLevel::Info, "1. Listed 1\n2. Listed 2\n"));
}

}  // namespace
}  // namespace posegame::testing
