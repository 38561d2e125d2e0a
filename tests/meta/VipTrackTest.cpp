// The VIP reward track and its screen: the percentage each advanced main level adds, the
// count-up and the claim at 100 %, boosts below and past 100 %, passing a reward over, the
// claimed rewards kept across a restart, the reward levels that leave the main level number
// alone, and a track whose list is empty.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameBoot.h"
#include "tests/meta/VipFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace posegame::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class VipTrackTest : public VipFixture {};

TEST_F(VipTrackTest, EachAdvancedMainLevelAddsTenPercentUpToOneHundred) {
    // Level 1 advances to 2, which already passes the required 1, so the very first advance
    // counts. Twenty templates keep the eleven advances from wrapping round to the first level.
    GameManager& game = startWithTrack(1, {1}, 0, false, 20);
    for (int level = 1; level <= 11; ++level) {
        SCOPED_TRACE(level);
        VIPRewardUI* screen = advance(game);
        ASSERT_NE(screen, nullptr);
        // The tenth advance reaches 100 and the eleventh, which would make 110, is held there.
        // Only advancing is capped like this; a boost may go past 100.
        EXPECT_FLOAT_EQ(track->currentRewardPercentage, std::min(10.0f * level, 100.0f));
        EXPECT_EQ(track->exclamationMark, level >= 10);
    }
    EXPECT_EQ(game.levelIndex, 12);
    EXPECT_FLOAT_EQ(prefs().getFloat("PRCurrentRewardPrc", -1), 100);
    // The tenth advance went from 90 to 100. The eleventh leaves the previous value at 90 instead
    // of moving it up to 100, so the stored pair still describes the last real gain.
    EXPECT_FLOAT_EQ(prefs().getFloat("PRPreviousRewardPrc", -1), 90);
    EXPECT_EQ(track->currentRewardIndex, 0);  // not claimed, not passed over yet
}

TEST_F(VipTrackTest, ARewardWhoseLevelIsNotPassedGainsNothingAndCannotBeBoosted) {
    GameManager& game = startWithTrack(2, {5});
    EXPECT_EQ(advance(game), nullptr);  // level 3: no reward is due, the next level loads
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 0);
    // Boost and claim are called directly, without a screen, so the track itself must refuse both
    // while its reward is not due: level 3 does not pass 5.
    track->handleBoostPercentage(20);
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 0);
    EXPECT_EQ(track->handleClaimReward(), nullptr);
    EXPECT_EQ(track->currentRewardIndex, 0);
    // The next level is loaded over a number of frames, so the tests run 40 before they read the
    // loaded template's name.
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
}

TEST_F(VipTrackTest, TheCountEndsAtOneHundredThenTheTitleAndTheClaimPlaysTheRewardLevel) {
    // The stored 90 plus the advance's 10 makes exactly 100, so the screen opens with the claim in
    // place of the boost.
    GameManager& game = startWithTrack(3, {1}, 90);
    VIPRewardUI* screen = advance(game);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showing(screen->claimButton));
    EXPECT_FALSE(showing(screen->boostPercentageButton));
    EXPECT_FALSE(showing(screen->noThanksButton));
    EXPECT_EQ(screen->rewardImage->sprite(), "ui/vip-1");

    // The two waits bracket the 2 s mark: just before it the text still shows the percentage, and
    // at about 2.05 s it has changed to the reward's title in capitals.
    runSeconds(1.95f);
    EXPECT_EQ(screen->unlockedText->text(), "已解锁 100%");
    EXPECT_THAT(playedNames(), Not(Contains("ChestUnlock")));
    runSeconds(0.1f);
    EXPECT_EQ(screen->unlockedText->text(), "DANCER 1");
    runSeconds(0.5f);  // the fill (1.5 s) and the pulse (0.5 s) were over at 2 s
    EXPECT_THAT(playedNames(), Contains("ChestUnlock"));
    EXPECT_EQ(countNamed("VIP Scene 1(Clone)"), 1);
    EXPECT_TRUE(screen->vipSceneImage->sceneObject().activeSelf());
    EXPECT_FALSE(showing(screen->noThanksButton));
    runSeconds(0.5f);
    EXPECT_TRUE(showing(screen->noThanksButton));  // after 3 s at 100 %

    press(screen->claimButton.get());
    // The second tap comes before the placement has answered and must not claim again: the index
    // below moves by one, from 0 to 1.
    press(screen->claimButton.get());
    world.frame();  // the placement pays out
    EXPECT_THAT(openedAds(), Contains("gift_mfzs"));
    EXPECT_EQ(screen->triggeredRVForRewardIndex, 0);
    EXPECT_EQ(prefs().getInt("ClaimedRewardConfig0", 0), 1);
    EXPECT_EQ(track->currentRewardIndex, 1);
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 0);
    EXPECT_FALSE(track->exclamationMark);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "VIP 1");
    EXPECT_EQ(game.getSpecialLevelPackName(), "VIP");
    // The reward level counts from one, so reward 0 loads as level 1, while the game's own number
    // stays at the 4 that the advance made of 3.
    EXPECT_EQ(game.getLoadedLevel()->levelIndex, 1);
    EXPECT_EQ(game.levelIndex, 4);
}

TEST_F(VipTrackTest, ABoostPastOneHundredOffersTheClaimAndTheClaimKeepsWhatPassedIt) {
    GameManager& game = startWithTrack(3, {1}, 80);
    VIPRewardUI* screen = advance(game);  // 90 %
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(showing(screen->claimButton));
    ASSERT_TRUE(showing(screen->boostPercentageButton));
    runSeconds(1);
    press(screen->boostPercentageButton.get());
    world.frames(2);
    // A boost adds 20 and is not capped: 90 becomes 110.
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 110);
    auto* boosted = dynamic_cast<VIPRewardUI*>(game.getUi());
    ASSERT_NE(boosted, nullptr);
    // The boost opens a new screen instead of updating the old one, so the later checks and taps
    // have to go through `boosted`.
    ASSERT_NE(boosted, screen);
    EXPECT_TRUE(boosted->avoidShowingPercentageBoost);
    EXPECT_TRUE(showing(boosted->claimButton));
    EXPECT_FALSE(showing(boosted->boostPercentageButton));
    runSeconds(2.05f);
    EXPECT_EQ(boosted->unlockedText->text(), "DANCER 1");  // counted from 90 to 100

    press(boosted->claimButton.get());
    world.frame();
    // A claim takes 100 off instead of resetting to zero: 110 leaves 10 towards the next reward.
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 10);
    EXPECT_EQ(track->currentRewardIndex, 1);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "VIP 1");
}

TEST_F(VipTrackTest, ABoostBelowOneHundredMovesOnByItselfAfterTwoSeconds) {
    GameManager& game = startWithTrack(3, {1}, 30);
    VIPRewardUI* screen = advance(game);  // 40 %
    ASSERT_NE(screen, nullptr);
    runSeconds(1);
    press(screen->boostPercentageButton.get());
    world.frames(2);
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 60);
    auto* boosted = dynamic_cast<VIPRewardUI*>(game.getUi());
    ASSERT_NE(boosted, nullptr);
    EXPECT_FALSE(showing(boosted->boostPercentageButton));  // no second boost
    EXPECT_FALSE(showing(boosted->claimButton));
    // With the two frames above this is about 1.93 s on the boosted screen, and the next wait
    // takes it to about 2.13 s, so the change must fall around 2 s.
    runSeconds(1.9f);
    EXPECT_EQ(game.getUi(), boosted);
    runSeconds(0.2f);
    EXPECT_NE(game.getUi(), boosted);
    EXPECT_FALSE(showing(boosted->noThanksButton));
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");  // level 4 of three
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 60);
    // This is the placement that a no-thanks tap opens; moving on by itself must not show it.
    EXPECT_THAT(openedAds(), Not(Contains("game_fail")));
}

TEST_F(VipTrackTest, NoThanksAtOneHundredPassesTheRewardOverForTheStore) {
    // The second reward gives the track somewhere to go once the first is passed over.
    GameManager& game = startWithTrack(3, {1, 1}, 90);
    prefs().setFloat("PRCurrentRewardPrc", 90);
    VIPRewardUI* screen = advance(game);
    ASSERT_NE(screen, nullptr);
    // The no-thanks button appears only after 3 s at 100 %, so an earlier tap would have nothing
    // to press.
    runSeconds(3.1f);
    press(screen->noThanksButton.get());
    // The repeated tap must not pass over the second reward as well, so the index ends at 1 and
    // not 2.
    press(screen->noThanksButton.get());
    EXPECT_THAT(openedAds(), Contains("game_fail"));
    EXPECT_EQ(track->currentRewardIndex, 1);
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 0);
    // Passing over leaves the reward available but unclaimed, which is the state a later claim by
    // index needs.
    EXPECT_TRUE(track->isRewardAvailable(0));
    EXPECT_FALSE(track->isRewardClaimed(0));
    EXPECT_TRUE(track->exclamationMark);  // the store shows it waiting
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");

    // With an index the claim settles that reward and leaves the track's position alone; without
    // one it takes the current reward and moves on.
    track->handleClaimReward(0);  // claimed later in the store
    EXPECT_TRUE(track->isRewardClaimed(0));
    EXPECT_EQ(track->currentRewardIndex, 1);
    EXPECT_FALSE(track->exclamationMark);
}

TEST_F(VipTrackTest, PassingOverABoostedRewardKeepsWhatPassedOneHundred) {
    // The percentage is stored as 110 before the start, so no boost or screen is needed.
    // Dismissing takes off 100 as a claim does, and the remaining 10 is too little for the second
    // call.
    startWithTrack(3, {1, 1}, 110);
    track->handleDismissReward();
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 10);
    EXPECT_EQ(track->currentRewardIndex, 1);
    track->handleDismissReward();  // below 100 %: nothing moves
    EXPECT_EQ(track->currentRewardIndex, 1);
}

/// Claim (at 100 %) or boost (at 90 %).
class EarlyTapTest : public VipTrackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EarlyTapTest, TapsInTheFirstThreeQuartersOfASecondAreIgnored) {
    bool claim = GetParam();
    // The advance adds 10, so 90 opens the screen at 100 with the claim and 80 opens it at 90 with
    // the boost.
    GameManager& game = startWithTrack(3, {1}, claim ? 90 : 80);
    VIPRewardUI* screen = advance(game);
    ASSERT_NE(screen, nullptr);
    const engine::Ref<engine::Button>& button =
        claim ? screen->claimButton : screen->boostPercentageButton;
    const char* placement = claim ? "gift_mfzs" : "fast_mfzs";
    ASSERT_TRUE(showing(button));
    // The advance's own frame and these 42 put the first tap at about 0.72 s. One more frame and
    // the next wait of 6 put the second at about 0.83 s, on the other side of the 0.75 s limit.
    runSeconds(0.7f);
    press(button.get());
    world.frame();
    EXPECT_THAT(openedAds(), Not(Contains(placement)));
    runSeconds(0.1f);
    // The ignored tap must leave the button usable, so the same button is pressed again.
    press(button.get());
    world.frame();
    EXPECT_THAT(openedAds(), Contains(placement));
}

// Bool() runs false and then true; the generator names the cases Boost and Claim instead of by
// number.
INSTANTIATE_TEST_SUITE_P(Buttons, EarlyTapTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Claim" : "Boost");
                         });

TEST_F(VipTrackTest, RewardLevelsNeverAdvanceTheMainLevelNumber) {
    GameManager& game = startWithTrack(3, {1}, 100);
    // Goes straight to the reward's level without claiming it, so the percentage is still 100 and
    // any gain or loss along the way would show.
    game.transitionToNextLevel(true, true, track->rewards[0]->levelPrefab.get());
    world.frames(40);
    ASSERT_EQ(loadedTemplateName(game), "VIP 1");
    EXPECT_TRUE(game.getLoadedLevel()->isSpecialLevel);

    BlendShapeCompleteUI& complete = win(game);
    EXPECT_FALSE(complete.levelIndexIncremented);
    // Continuing from a special level returns to the main level that was due, 3, instead of moving
    // on to 4.
    complete.handleAdvanceLevelClick();
    world.frames(40);
    EXPECT_EQ(game.levelIndex, 3);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    EXPECT_FLOAT_EQ(track->currentRewardPercentage, 100);  // the reward level added nothing

    // Its restart plays it again.
    game.transitionToNextLevel(true, true, track->rewards[0]->levelPrefab.get());
    world.frames(40);
    // The restart must reload the reward level itself and not fall back to main level 3.
    game.handleRestartGame(true, true);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "VIP 1");
    EXPECT_EQ(game.levelIndex, 3);
}

TEST_F(VipTrackTest, AnEmptyListIsAnErrorAndTheGameGoesOnWithoutRewards) {
    prefs().setInt("LevelIndex", 3);
    // Built by hand and not through startWithTrack, so the fixture's `track` stays null and must
    // not be used in this test.
    auto& empty = world.createObject("RewardManager").addComponent<RewardManager>();
    empty.levelDefinitionList = &makeList("VIP Rewards", {}, &empty.transform());
    GameManager& game = startAt(3, 3, vipPhone());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "RewardManager: the VIP track has no rewards"));
    // No reward can be due, so no screen opens; level 4 then wraps round to the first of the three
    // levels.
    EXPECT_EQ(advance(game), nullptr);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
}

TEST_F(VipTrackTest, TheTrackComesBackAfterARestart) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "posegame-vip-restart";
    // Clears what an interrupted run may have left, which would otherwise be loaded as this run's
    // progress.
    std::filesystem::remove_all(folder);
    // Both worlds open the same folder, which is how the second one gets to see what the first
    // saved.
    world.service<GamePreferences>().open(folder);
    GameManager& game = startWithTrack(3, {1, 1}, 90);
    ASSERT_NE(advance(game), nullptr);
    track->handleClaimReward();
    // The claim has brought 100 down to 0, so this moves the pair to previous 0 and current 30,
    // the values expected after the restart.
    track->addPercentage(30, false);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "RewardManager.saveState() 0"));

    engine::testing::TestWorld again;
    GameBoot boot(again, bootOptions());
    again.service<GamePreferences>().open(folder);
    // The manager is created after the folder is opened, because it reads its state as it comes
    // up. It gets no level list, so the values checked below come from the preferences alone.
    engine::SceneObject& object = again.createObject("RewardManager");
    auto& reloaded = object.addComponent<RewardManager>();
    again.frame();
    EXPECT_EQ(reloaded.currentRewardIndex, 1);
    EXPECT_FLOAT_EQ(reloaded.currentRewardPercentage, 30);
    EXPECT_FLOAT_EQ(reloaded.previousRewardPercentage, 0);
    EXPECT_TRUE(reloaded.isRewardClaimed(0));
    EXPECT_FALSE(reloaded.isRewardClaimed(1));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "RewardManager.loadState() 0"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace posegame::testing
