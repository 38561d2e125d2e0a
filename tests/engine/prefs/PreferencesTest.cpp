#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// The value rules hold alike for the store without a file and the one with a file.
class PreferencesTest : public ::testing::TestWithParam<bool> {
protected:
    Preferences makeStore() { return GetParam() ? Preferences(folder_.path()) : Preferences(); }

    testing::TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(PreferencesTest, ValuesOfEachTypeAndDefaults) {
    LogCapture log;
    Preferences prefs = makeStore();
    EXPECT_EQ(prefs.getInt("LevelIndex"), 0);
    EXPECT_EQ(prefs.getInt("LevelIndex", 1), 1);
    EXPECT_EQ(prefs.getFloat("Volume"), 0.0f);
    EXPECT_EQ(prefs.getFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("LastDebugCommand"), "");
    EXPECT_EQ(prefs.getString("LastDebugCommand", "none"), "none");

    prefs.setInt("LevelIndex", 7);
    prefs.setFloat("Volume", 0.25f);
    prefs.setString("LastDebugCommand", "skip 3");
    EXPECT_EQ(prefs.getInt("LevelIndex", 1), 7);
    EXPECT_EQ(prefs.getFloat("Volume", 1.0f), 0.25f);
    EXPECT_EQ(prefs.getString("LastDebugCommand", "none"), "skip 3");

    prefs.setInt("LevelIndex", 8);
    EXPECT_EQ(prefs.getInt("LevelIndex"), 8);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(prefs.getInt("LevelIndex"), 8);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_P(PreferencesTest, ReadingAsAnotherTypeGivesTheDefault) {
    Preferences prefs = makeStore();
    prefs.setInt("int", 3);
    prefs.setFloat("float", 3.0f);
    prefs.setString("string", "3");
    EXPECT_EQ(prefs.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("int", "d"), "d");
    EXPECT_EQ(prefs.getInt("float", -1), -1);
    EXPECT_EQ(prefs.getString("float", "d"), "d");
    EXPECT_EQ(prefs.getInt("string", -1), -1);
    EXPECT_EQ(prefs.getFloat("string", -1.0f), -1.0f);

    // Setting with another type replaces the value and its type.
    prefs.setString("int", "now text");
    EXPECT_EQ(prefs.getInt("int", -1), -1);
    EXPECT_EQ(prefs.getString("int"), "now text");
}

TEST_P(PreferencesTest, HasKeyDeleteKeyAndDeleteAll) {
    Preferences prefs = makeStore();
    EXPECT_FALSE(prefs.hasKey("Item_hat"));
    prefs.setString("Item_hat", "Purchased");
    prefs.setInt("CurrencyCount", 250);
    EXPECT_TRUE(prefs.hasKey("Item_hat"));

    prefs.deleteKey("Item_hat");
    prefs.deleteKey("never-set");
    EXPECT_FALSE(prefs.hasKey("Item_hat"));
    EXPECT_EQ(prefs.getString("Item_hat", "d"), "d");
    EXPECT_TRUE(prefs.hasKey("CurrencyCount"));

    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("CurrencyCount"));
    EXPECT_EQ(prefs.getInt("CurrencyCount", 5), 5);
    prefs.setInt("CurrencyCount", 10);
    EXPECT_EQ(prefs.getInt("CurrencyCount"), 10);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(prefs.getInt("CurrencyCount"), 10);
}

TEST_P(PreferencesTest, NaNIsRefused) {
    Preferences prefs = makeStore();
    EXPECT_THROW(prefs.setFloat("f", std::nanf("")), std::invalid_argument);
    EXPECT_FALSE(prefs.hasKey("f"));
    prefs.setFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(prefs.save());
}

class PreferencesFileStoreTest : public ::testing::Test {
protected:
    Preferences open() { return Preferences(folder_.path()); }

    testing::TempFolder folder_;
    LogCapture log_;
};

TEST_F(PreferencesFileStoreTest, SavedValuesSurviveReopeningUnsavedOnesDoNot) {
    // Keys are outside input: quotes, SQL, an empty key, a NUL and non-ASCII text all round-trip.
    const std::string keys[] = {
        "LevelIndex",  "it's", "'); DROP TABLE preferences; --", "", std::string("nul\0inside", 10),
        "Ünïcødé ключ"};
    {
        Preferences prefs = open();
        EXPECT_EQ(prefs.filePath(), folder_.path() / Preferences::kFileName);
        for (int i = 0; i < 6; ++i) {
            prefs.setInt(keys[i], i);
        }
        prefs.setInt("min", INT_MIN);
        prefs.setInt("max", INT_MAX);
        prefs.setFloat("tenth", 0.1f);
        prefs.setFloat("tiny", -1.0e-30f);
        prefs.setString("text", std::string("multi\nline \0 text", 17));
        ASSERT_TRUE(prefs.save());
        prefs.setInt("unsaved", 1);
        prefs.setInt("LevelIndex", 99);
    }
    Preferences prefs = open();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(prefs.getInt(keys[i], -1), i) << i;
    }
    EXPECT_EQ(prefs.getInt("min"), INT_MIN);
    EXPECT_EQ(prefs.getInt("max"), INT_MAX);
    EXPECT_EQ(prefs.getFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs.getFloat("tiny"), -1.0e-30f);
    EXPECT_EQ(prefs.getString("text"), std::string("multi\nline \0 text", 17));
    EXPECT_FALSE(prefs.hasKey("unsaved"));
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(PreferencesFileStoreTest, DeletesAndDeleteAllReachTheFileOnlyOnSave) {
    Preferences prefs = open();
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.setString("c", "3");
    ASSERT_TRUE(prefs.save());

    prefs.deleteKey("a");
    EXPECT_TRUE(open().hasKey("a"));
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(open().hasKey("a"));

    prefs.deleteAll();
    prefs.setInt("d", 4);
    EXPECT_EQ(open().getInt("b"), 2);
    ASSERT_TRUE(prefs.save());
    Preferences reopened = open();
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_FALSE(reopened.hasKey("c"));
    EXPECT_EQ(reopened.getInt("d"), 4);
}

}  // namespace
}  // namespace engine
