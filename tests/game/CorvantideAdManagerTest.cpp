// The Western ad manager in a running game: pacing from the remote configuration, mock ads and
// their locks, and the internet monitor with its screen.

#include "engine/device/Device.h"
#include "engine/western/ScriptedWesternSdkBackend.h"
#include "engine/western/WesternSdk.h"
#include "game/ads/CorvantideAdManager.h"
#include "game/ads/InternetRequiredUI.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "publisher/western/AdLock.h"
#include "publisher/western/CorvantideRewardAd.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/MockAdUI.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <optional>

namespace posegame::testing {
namespace {

// Each test calls start first: it builds the SDK, then the game, then the ad manager, and sets the
// game pointer, which is null until then.
class CorvantideAdManagerTest : public ShellFixture {
protected:
    /// A ready Western SDK with `values`, a started game at level `level` and the ad manager.
    CorvantideAdManager& start(
        std::vector<std::pair<std::string, engine::WesternConfigValue>> values, int level = 1) {
        auto& sdk = world.service<engine::WesternSdk>();
        // The backend is installed and filled before initialise, so the values are already there
        // when the ad manager asks for them.
        auto& backend = sdk.setBackend(std::make_unique<engine::ScriptedWesternSdkBackend>());
        for (auto& [key, value] : values) {
            backend.setConfigValue(key, value);
        }
        sdk.initialise();
        sdk.reportReady();
        game = &makeGame(6);
        game->internetRequiredUI = &makeTemplate<InternetRequiredUI>("Internet");
        auto& ads = world.createObject("CorvantideAdManager").addComponent<CorvantideAdManager>();
        ads.uiMockAdPrefab = &makeTemplate<MockAdUI>("Mock Ad");
        // Two frames let the new components start up. The level index is set after them, on a game
        // that is already running.
        world.frames(2);
        game->levelIndex = level;
        return ads;
    }

    /// Runs `seconds` of game time in 1/60 s frames.
    void run(float seconds) { world.frames(static_cast<int>(seconds * 60 + 0.5f)); }

    GameManager* game = nullptr;
};

TEST_F(CorvantideAdManagerTest, PacingComesFromTheRemoteConfiguration) {
    struct Case {
        const char* name;
        std::optional<engine::WesternConfigValue> timer;
        float cooldown;
    };
    const Case cases[] = {
        {"\"30\"", std::string("30"), 30},
        {"\"abc\"", std::string("abc"), 20},
        {"missing", std::nullopt, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, engine::WesternConfigValue>> values;
        // An empty optional leaves the key out of the configuration altogether, which is a
        // different case from text that is no number; both end at 20 s.
        if (c.timer) {
            values.emplace_back("InterstitialsTimer", *c.timer);
        }
        values.emplace_back("InterstitialsLevels", int64_t{2});
        CorvantideAdManager& ads = start(values);
        // By 7.1 s the manager has taken over the remote values. The tests below that depend on
        // the pacing wait equally long.
        run(7.1f);
        EXPECT_FLOAT_EQ(ads.getABcooldown(), c.cooldown);
        EXPECT_FLOAT_EQ(ads.delayBeforeAllowingFirstInterstitial, c.cooldown);
        EXPECT_FLOAT_EQ(ads.getABlevel(), 2);
        // The next line dereferences the reward ad, so the test must stop here when there is none.
        ASSERT_NE(ads.rewardAd.get(), nullptr);
        EXPECT_FLOAT_EQ(ads.rewardAd->delayBetweenAds, c.cooldown);
        // Removes this case's game and ad manager, because start builds new ones in the same world
        // for the next case.
        world.unloadScene();
    }
}

TEST_F(CorvantideAdManagerTest, TheGameHasJustStartedUntilTheDelayAndTheLevelArePassed) {
    CorvantideAdManager& ads =
        start({{"InterstitialsTimer", int64_t{10}}, {"InterstitialsLevels", int64_t{3}}}, 3);
    // Either of two things counts as just started: too little time since the start, or a level
    // below the configured one. At 7.1 s level 3 passes but the 10 s do not; 3 s later both pass.
    run(7.1f);
    EXPECT_TRUE(ads.isGameJustStarted()) << "within 10 s of the start";
    run(3);
    EXPECT_FALSE(ads.isGameJustStarted()) << "level 3 is not below ABlevel 3";
    // The time limit is behind us by now, so the lower level alone brings the state back.
    game->levelIndex = 2;
    EXPECT_TRUE(ads.isGameJustStarted()) << "below ABlevel";
    // A refusal for this reason returns false, unlike the locked case in the next test, which
    // returns true.
    EXPECT_FALSE(ads.showInterstitialAd());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "Avoiding showing an ad because the game has just started"));
}

TEST_F(CorvantideAdManagerTest, MockAdsShowForTwoSecondsUnlessLocked) {
    CorvantideAdManager& ads = start({});
    FeatureFlags::Instance->useMockAds = true;
    // Set beforehand so that the check after the call shows that showing an ad clears it.
    game->requireAdWhenNavigatingToNextLevel = true;
    EXPECT_TRUE(ads.showInterstitialAd());
    EXPECT_FALSE(game->requireAdWhenNavigatingToNextLevel);
    world.frame();
    ASSERT_EQ(world.findObjectsOfType<MockAdUI>().size(), 1u);
    EXPECT_FALSE(ads.isLocked()) << "a mock ad adds no lock";
    run(2.5f);
    EXPECT_TRUE(world.findObjectsOfType<MockAdUI>().empty());

    // The lock is a child of the manager and lives for 5 s. The 2.1 s and 3 s run below take it
    // past that.
    world.createObject("Lock", &ads.transform()).addComponent<AdLock>().life = 5;
    // The call answers true although the lock keeps the mock ad off the screen, so the result does
    // not tell whether an ad was seen.
    EXPECT_TRUE(ads.showInterstitialAd());
    world.frame();
    EXPECT_TRUE(world.findObjectsOfType<MockAdUI>().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Preventing mock ad from showing"));

    int granted = 0;
    ads.showRewardAd(
        CorvantideAdManager::RewardAdPlacement::SkipLevel, [&] { ++granted; }, nullptr);
    // The reward is not paid at the call; it comes once the mock ad's two seconds are over, which
    // the 2.1 s below cover.
    EXPECT_EQ(granted, 0);
    run(2.1f);
    EXPECT_EQ(granted, 1) << "a rewarded mock ad is not held back by the lock";
    run(3);
    EXPECT_FALSE(ads.isLocked()) << "the lock expired";
}

TEST_F(CorvantideAdManagerTest, OfflineTwiceOpensTheScreenOnceAndItClosesWhenOnline) {
    CorvantideAdManager& ads = start({{"InterstitialsLevels", int64_t{2}}}, 4);
    FeatureFlags::Instance->wifiRequired = true;
    run(7.1f);
    auto& device = world.service<engine::Device>();
    device.setInternetReachable(false);
    // The monitor checks at intervals. These 5 s hold a single offline check, which is not enough;
    // the 10 s after them bring the second, which opens the screen.
    run(5);
    EXPECT_TRUE(world.findObjectsOfType<InternetRequiredUI>().empty()) << "one offline check";
    run(10);
    ASSERT_EQ(world.findObjectsOfType<InternetRequiredUI>().size(), 1u);
    // Each offline check logs one error, so the two direct calls raise the count by 2 while the
    // number of screens stays at one.
    int before = static_cast<int>(log.texts(engine::LogLevel::Error).size());
    ads.checkInternet();
    ads.checkInternet();
    EXPECT_EQ(world.findObjectsOfType<InternetRequiredUI>().size(), 1u) << "opened once";
    EXPECT_EQ(static_cast<int>(log.texts(engine::LogLevel::Error).size()), before + 2);

    // No check is called by hand from here on: the screen has to go away by itself within 1.5 s of
    // the connection's return.
    device.setInternetReachable(true);
    run(1);
    run(0.5f);
    EXPECT_TRUE(world.findObjectsOfType<InternetRequiredUI>().empty());
}

TEST_F(CorvantideAdManagerTest, TheScreenLeavesAChallengeLevelBe) {
    CorvantideAdManager& ads = start({{"InterstitialsLevels", int64_t{2}}}, 4);
    FeatureFlags::Instance->wifiRequired = true;
    run(7.1f);  // the pacing is read
    world.createObject("Challenges").addComponent<ChallengesLevelPackManager>();
    Level& level = *game->getLoadedLevel();
    level.specialLevelPackName = ChallengesLevelPackManager::CrateChallengePackName;
    world.service<engine::Device>().setInternetReachable(false);
    // Three offline checks in a row, one more than opens the screen on an ordinary level.
    ads.checkInternet();
    ads.checkInternet();
    ads.checkInternet();
    EXPECT_TRUE(world.findObjectsOfType<InternetRequiredUI>().empty());

    level.specialLevelPackName = "PoleDancing";  // another pack's level is no challenge
    // The offline checks made so far still count, so a single further one opens the screen once
    // the level is no longer a challenge.
    ads.checkInternet();
    EXPECT_EQ(world.findObjectsOfType<InternetRequiredUI>().size(), 1u);
}

TEST_F(CorvantideAdManagerTest, RewardPlacementsHaveTheirNames) {
    CorvantideAdManager& ads = start({});
    using P = CorvantideAdManager::RewardAdPlacement;
    EXPECT_EQ(ads.getPlacementName(P::VIPLevel), "VIP_Level_RV");
    EXPECT_EQ(ads.getPlacementName(P::PoleDancingLevel), "Pool_Dancing_RV");
    EXPECT_EQ(ads.getPlacementName(P::CoupleDancing), "Couple_Dancing_RV");
    // 42 is no declared placement; the function answers with a general name instead of failing.
    EXPECT_EQ(ads.getPlacementName(static_cast<P>(42)), "Special_level");
}

}  // namespace
}  // namespace posegame::testing
