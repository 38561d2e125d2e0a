/*
 * Checks how FeatureFlags takes its values from three sources: the preference store when the
 * component awakes, remote variants applied later by a polling routine, and direct calls to the
 * variant setters. The tests prepare stored keys, the preference folder or scripted backends first
 * and create the flags afterwards, because waking already reads the store and starts the poll.
 * Simulated time runs at 60 frames per second, so frame counts stand for seconds. Results are read
 * back from the flag fields, the analytics dimensions, the preferences and the captured log.
 */
#include "engine/analytics/Analytics.h"
#include "engine/analytics/ScriptedAnalyticsBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/western/ScriptedWesternSdkBackend.h"
#include "engine/western/WesternSdk.h"
#include "shell/feedback/AudioManager.h"
#include "shell/flags/FeatureFlags.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace posegame::testing {
namespace {

using engine::LogLevel;

class FeatureFlagsTest : public ShellFixture {
protected:
    /// FeatureFlags whose designer values `configure` sets before the object awakes.
    FeatureFlags& makeFlags(const std::function<void(FeatureFlags&)>& configure = {}) {
        // The object is inactive while the component is added, so waking is put off until
        // `setActive(true)` below. Without this, loading would run before `configure` had set the
        // designer values, and the tests could not show which of them a stored key overrides.
        engine::SceneObject& object = world.createObject("FeatureFlags");
        object.setActive(false);
        FeatureFlags& flags = object.addComponent<FeatureFlags>();
        if (configure) {
            configure(flags);
        }
        object.setActive(true);
        return flags;
    }
    /// Scripted SDK and analytics backends holding `values` as remote configuration.
    void scriptRemote(const std::map<std::string, int>& values, bool ready) {
        // The variant numbers go to the SDK backend, while readiness is reported to the SDK and to
        // analytics separately. With `ready` false both stay unready, although the values are
        // already there to be fetched.
        auto& sdk = world.service<engine::WesternSdk>();
        auto& western = sdk.setBackend(std::make_unique<engine::ScriptedWesternSdkBackend>());
        for (const auto& [key, value] : values) {
            western.setConfigValue(key, int64_t{value});
        }
        auto& remote = world.service<engine::Analytics>().setBackend(
            std::make_unique<engine::ScriptedAnalyticsBackend>());
        if (ready) {
            sdk.reportReady();
            remote.setRemoteConfigReady(true);
        }
    }
    const std::string& dimension(int number) {
        return world.service<engine::Analytics>().customDimension(number);
    }
};

// Three kinds of flag are told apart. A stored key beats the designer value, so `abUnlocks` goes
// from true to false because of the stored 2. A flag without a key keeps its designer value, as
// `currencyMultiplier` does. The six flags in the loop come out true with nothing stored for them
// here.
TEST_F(FeatureFlagsTest, LoadingReadsStoredFlagsAndForcesThisBuildsSwitches) {
    prefs().setInt("abLevelOrderConfigKey", 1);
    prefs().setInt("abUnlocksConfigKey", 2);  // anything but 1 reads as false
    prefs().setInt("abDynamicDifficultyConfigKey", 0);
    FeatureFlags& flags = makeFlags([](FeatureFlags& f) {
        f.abUnlocks = true;
        f.currencyMultiplier = true;  // designer value, no key stored
    });
    EXPECT_EQ(FeatureFlags::Instance.get(), &flags);
    EXPECT_TRUE(flags.abLevelOrder);
    EXPECT_FALSE(flags.abUnlocks);
    EXPECT_TRUE(flags.currencyMultiplier);
    EXPECT_TRUE(flags.firstLaunch);
    EXPECT_EQ(flags.compatibilityVersion, 2);
    for (bool forced : {flags.abMetaAndCurrency, flags.easierGame, flags.wifiRequired,
                        flags.adBeforeWin, flags.storyEarlier, flags.dynamicDifficulty}) {
        EXPECT_TRUE(forced);
    }
    EXPECT_FALSE(prefs().hasKey("abMetaAndCurrencyConfigKey"));  // in memory until a save
}

TEST_F(FeatureFlagsTest, SavedFlagsAreCommittedToTheFile) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The folder is emptied first, because an id can be reused and leftover keys would then be
    // loaded.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("posegame-flags-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    world.service<GamePreferences>().open(folder);
    FeatureFlags& flags = makeFlags();
    flags.squidEarly = true;
    // This call is what saves: `squidEarly` was changed in memory just before, and it has to reach
    // the file along with the version.
    flags.setCompatibilityVersion(1);

    engine::Preferences reopened(folder);  // what a new process would read after a crash
    // The default of -1 separates a missing key from a stored 0, here and in the checks below.
    EXPECT_EQ(reopened.getInt("abSquidEarlyConfigKey", -1), 1);
    EXPECT_EQ(reopened.getInt("prAppCompatibilityVersion", -1), 1);
    EXPECT_EQ(reopened.getInt("prAppFirstLaunch", -1), 1);
    EXPECT_EQ(reopened.getInt("abDynamicDifficultyConfigKey", -1), 1);
    std::filesystem::remove_all(folder);
}

TEST_F(FeatureFlagsTest, CompatibilityVersionZeroAlsoSetsTwoFlags) {
    FeatureFlags& flags = makeFlags();
    // Loading has forced both flags to true, so they are cleared first. Otherwise the check after
    // version 1 would fail, and the one after version 0 would prove nothing.
    flags.abMetaAndCurrency = flags.easierGame = false;
    flags.setCompatibilityVersion(1);
    EXPECT_FALSE(flags.abMetaAndCurrency);
    flags.setCompatibilityVersion(0);
    EXPECT_TRUE(flags.abMetaAndCurrency);
    EXPECT_TRUE(flags.easierGame);
    flags.acknowledgeFirstLaunch();
    EXPECT_EQ(prefs().getInt("prAppFirstLaunch", -1), 0);
}

TEST_F(FeatureFlagsTest, RemoteVariantsAreAppliedOnceTheServicesAreReady) {
    scriptRemote({{"Iap", 3}, {"Squid", 4}, {"Sfx", 7}}, true);
    FeatureFlags& flags = makeFlags();
    // 170 frames are about 2.83 s, just short of the first poll at 3 s. The 15 frames that follow
    // bring the total to 185, about 3.08 s.
    world.frames(170);
    EXPECT_FALSE(flags.storyVeryEarly);
    world.frames(15);  // past 3 s
    EXPECT_TRUE(flags.storyVeryEarly);
    EXPECT_TRUE(flags.squidEarly);
    // The letter is counted from A, so variant 4 gives "E". "Iap" 3 writes the same dimension and
    // would have left "D", so the result also proves which of the two is applied last.
    EXPECT_EQ(dimension(2), "E");  // "Squid" after "Iap"
    EXPECT_EQ(dimension(1), "");   // "Sfx" 7 is outside its table
    EXPECT_EQ(prefs().getInt("abVeryEarlyStoryConfigKey", -1), 1);
    // The match is exact: another Info line, or a different order of the setters, fails the test.
    // "Sfx" 7 is logged even though it sets no dimension.
    EXPECT_THAT(log.texts(LogLevel::Info),
                ::testing::ElementsAre("Initializing feature flags...", "setIapAbTestValue: 3",
                                       "setSfxAbTestValue: 7", "setSquidAbTestValue: 4",
                                       "Done initializing feature flags..."));
}

TEST_F(FeatureFlagsTest, WithoutReadyServicesNothingIsAppliedAndThePollEndsAfter18s) {
    scriptRemote({{"Iap", 3}}, false);
    FeatureFlags& flags = makeFlags();
    // 18 s are 1080 frames. The log is checked at frame 1070, before the poll may end, and again
    // at frame 1090, when it must have ended.
    world.frames(60 * 18 - 10);
    EXPECT_FALSE(log.mentions("Done initializing"));
    world.frames(20);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Done initializing feature flags..."));
    EXPECT_FALSE(flags.storyVeryEarly);
    EXPECT_FALSE(log.mentions("setIapAbTestValue"));
}

TEST_F(FeatureFlagsTest, VariantSettersSetTheirDimensionAndFlags) {
    // One row calls one setter through a member pointer and names one flag to check, not the whole
    // set of flags that the variant touches.
    struct Case {
        void (FeatureFlags::*setter)(int);
        int value;
        int dimension;
        const char* letter;
        bool FeatureFlags::*flag;
        bool expected;
        const char* line;
    };
    using F = FeatureFlags;
    const Case cases[] = {
        {&F::setIapAbTestValue, 2, 2, "C", &F::showGemButton, false, "setIapAbTestValue: 2"},
        {&F::setIapAbTestValue, 6, 2, "G", &F::noAdAfterStoryLevel, true, "setIapAbTestValue: 6"},
        {&F::setSquidAbTestValue, 5, 2, "F", &F::showReplayButton, false, "setSquidAbTestValue: 5"},
        {&F::setEconomyWifiAbTestValue, 4, 1, "E", &F::offlineChallenge, true, "EconomyWifi: 4"},
        {&F::setEconomyWifiAbTestValue, 6, 1, "G", &F::easierGame, false, "EconomyWifi: 6"},
        {&F::setWifiBeforeWinAbTestValue, 0, 1, "A", &F::abLevelOrder, false, "WifiBeforeWin: 0"},
        {&F::setCurrencyAbTestValue, 3, 1, "D", &F::abUnlocks, true, "setCurrencyAbTestValue: 3"},
        {&F::setEarlyStoryAbTestValue, 5, 1, "F", &F::extraHaptics, true,
         "setEarlyStoryAbTestValue: 5"},
    };
    for (const Case& c : cases) {
        // Flags expected to become false need to start as true, or the row would pass without the
        // setter doing anything. `showGemButton` and `showReplayButton` are raised here, and
        // `easierGame` is already forced on by loading.
        FeatureFlags& flags = makeFlags([](FeatureFlags& f) { f.showGemButton = true; });
        flags.showReplayButton = true;
        (flags.*c.setter)(c.value);
        EXPECT_EQ(flags.*c.flag, c.expected) << c.line;
        EXPECT_EQ(dimension(c.dimension), c.letter) << c.line;
        EXPECT_TRUE(log.contains(LogLevel::Info, c.line));
        // Removes this instance before the next row wakes another, so that two FeatureFlags never
        // exist side by side.
        world.destroyImmediate(flags.sceneObject());
    }
}

TEST_F(FeatureFlagsTest, SfxVariantsMuteAllSoundOrTheVoices) {
    AudioManager& audio = world.createObject("AudioManager").addComponent<AudioManager>();
    FeatureFlags& flags = makeFlags();
    // Variant 2 has to come before variant 1. Once variant 1 has set the listener volume to 0, the
    // check that muting the voices leaves it at 1 could no longer hold.
    flags.setSfxAbTestValue(2);
    EXPECT_TRUE(audio.voicesMuted);
    EXPECT_EQ(world.service<engine::AudioSystem>().listenerVolume(), 1.0f);
    flags.setSfxAbTestValue(1);
    EXPECT_EQ(world.service<engine::AudioSystem>().listenerVolume(), 0.0f);
    EXPECT_EQ(dimension(1), "B");
}

}  // namespace
}  // namespace posegame::testing
