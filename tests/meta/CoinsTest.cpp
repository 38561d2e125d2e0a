// Coins: the balance and its preference, the free channel's top-up, the multiplier bar's zones
// and what claiming and no-thanks grant and when they continue.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/screens/CurrencyMultiplier.h"
#include "shell/coins/CurrencyPanel.h"
#include "tests/meta/LevelScreenFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

class CoinsTest : public LevelScreenFixture {};

TEST_F(CoinsTest, TheBalanceNeverGoesBelowZeroAndIsStored) {
    struct Case {
        int before;
        int amount;
        int after;
    };
    prefs().setInt("CurrencyCount", 30);
    auto& manager = world.createObject("Coins").addComponent<CurrencyManager>();
    EXPECT_EQ(manager.getCurrencyCount(), 30);
    int changes = 0;
    engine::Connection listening = manager.currencyChanged.connect([&](int) { ++changes; });
    // The cases form a chain in which each starts from the balance the previous one left, so their
    // order matters. In the last, 250 + 2147483600 would be 2147483850, 203 above the largest int,
    // and the balance stops at 2147483647.
    for (Case c : {Case{30, 50, 80}, Case{80, -100, 0}, Case{0, -1, 0}, Case{0, 250, 250},
                   Case{250, 2147483600, 2147483647}}) {
        SCOPED_TRACE(c.amount);
        ASSERT_EQ(manager.getCurrencyCount(), c.before);
        manager.addCurrency(c.amount);
        EXPECT_EQ(manager.getCurrencyCount(), c.after);
        EXPECT_EQ(prefs().getInt("CurrencyCount", -1), c.after);
    }
    // One notification for each call, including the one that takes 1 from an empty balance and
    // changes nothing.
    EXPECT_EQ(changes, 5);
}

TEST_F(CoinsTest, AFreeChannelStartsAnEmptyBalanceAtOneHundredThousand) {
    struct Case {
        const char* channel;
        int stored;
        int balance;
    };
    for (Case c : {Case{"sucai", 0, 100000}, Case{"sucai", 20, 20}, Case{"huawei", 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.channel << " stored " << c.stored);
        prefs().setInt("CurrencyCount", c.stored);
        // The phone and the adapter come before the manager, which needs to know the channel when
        // it decides on the top-up in its first frame.
        usePhone(std::string(R"({"channel": ")") + c.channel + "\"}");
        makeAdapter();
        auto& manager = world.createObject("Coins").addComponent<CurrencyManager>();
        world.frame();
        EXPECT_EQ(manager.getCurrencyCount(), c.balance);
        EXPECT_EQ(prefs().getInt("CurrencyCount", -1), c.balance);
        manager.addCurrency(50);  // coins earned at once add to the balance in force
        // The top-up is a real stored balance: on the free channel with nothing stored, 100000
        // becomes 100050. A stored 20 is kept and becomes 70.
        EXPECT_EQ(prefs().getInt("CurrencyCount", -1), c.balance + 50);
        // Each round removes its manager at once so that the next starts with one of its own,
        // reading the newly stored count.
        world.destroyImmediate(manager.sceneObject());
    }
}

TEST_F(CoinsTest, ThePanelFollowsTheBalanceEverySecondUntilStopped) {
    auto& manager = world.createObject("Coins").addComponent<CurrencyManager>();
    engine::SceneObject& object = world.createObject("Panel");
    auto& panel = object.addComponent<CurrencyPanel>();
    panel.text = &world.createObject("Count", &object.transform()).addComponent<engine::Text>();
    world.frame();
    EXPECT_EQ(panel.text->text(), "0");
    manager.addCurrency(70);
    // 55 frames fall short of one second at 60 a second, so the old text stays; the 10 that follow
    // pass the mark. The later 130 frames would cover two refreshes if the panel were still
    // following.
    world.frames(55);
    EXPECT_EQ(panel.text->text(), "0");
    world.frames(10);
    EXPECT_EQ(panel.text->text(), "70");
    panel.updatePeriodically = false;
    manager.addCurrency(30);
    world.frames(130);
    EXPECT_EQ(panel.text->text(), "70");
}

TEST_F(CoinsTest, TheArrowsZoneGivesTheMultiplier) {
    struct Case {
        float x;
        int zone;
        int multiplier;
    };
    auto& bar = world.createObject("Bar").addComponent<CurrencyMultiplier>();
    // The limits 55, 125 and 180 still belong to the inner zone, and 56, 126 and 181 open the
    // next. Zones 4 to 6 on the negative side mirror 1 to 3, so 126 and -126 both give 3.
    for (Case c : {Case{0, 0, 5}, Case{55, 0, 5}, Case{-55, 0, 5}, Case{56, 1, 4}, Case{125, 1, 4},
                   Case{126, 2, 3}, Case{180, 2, 3}, Case{181, 3, 2}, Case{400, 3, 2},
                   Case{-56, 4, 4}, Case{-126, 5, 3}, Case{-181, 6, 2}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(bar.zoneIndexAt(c.x), c.zone);
        EXPECT_EQ(CurrencyMultiplier::multiplierOf(c.zone), c.multiplier);
    }
    // Indexes outside 0 to 6 fall back to 1, which leaves the coins unmultiplied.
    EXPECT_EQ(CurrencyMultiplier::multiplierOf(7), 1);
    EXPECT_EQ(CurrencyMultiplier::multiplierOf(-1), 1);
}

/// Claim (true) or no-thanks (false) on the multiplier bar of a won level 5.
class MultiplierChoiceTest : public CoinsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MultiplierChoiceTest, GrantsOnceFliesTheCoinsAndContinuesAfterTheCount) {
    bool claim = GetParam();
    GameManager& game = startAt(5, 6);
    FeatureFlags::Instance->currencyMultiplier = true;
    BlendShapeCompleteUI& screen = win(game);
    CurrencyMultiplier& bar = *screen.currencyMultiplier;
    ASSERT_TRUE(bar.isActiveAndEnabled());
    world.frames(2);
    EXPECT_EQ(coins->getCurrencyCount(), 0);
    int multiplier = bar.getCurrentMultiplier();
    ASSERT_GE(multiplier, 2);
    // The base reward is 50, so a multiplier of 4 reads "Get" and then 200 on the next line.
    EXPECT_EQ(bar.claimButtonText->text(), "Get\n" + std::to_string(multiplier * 50));

    int granted = claim ? multiplier * 50 : 50;
    float continueAfter = claim ? 1.6f : 1.2f;
    if (claim) {
        bar.handleClaimMultiplierClick();
        // The first choice settles it. Pressing the same button again, or the other one, must
        // neither grant more coins nor change the outcome.
        bar.handleClaimMultiplierClick();
        bar.handleNoThanksClick();
    } else {
        bar.handleNoThanksClick();
        bar.handleNoThanksClick();
        bar.handleClaimMultiplierClick();
    }
    // The balance is granted in full at the click, before any coin flies; the flight is only
    // display. One coin object is made per coin, so a claim at 3 makes 150.
    EXPECT_EQ(coins->getCurrencyCount(), granted);
    world.frame();
    EXPECT_EQ(countNamed("Coin(Clone)"), granted);
    EXPECT_FALSE(screen.currencyPanel->updatePeriodically);

    int framesToContinue = static_cast<int>(continueAfter * 60);
    // The continuation is enclosed between two checks. A claim gives 1.6 * 60 = 96 frames: with
    // the frame above, nothing may have started after 93, and the transition must be there after
    // 99. No-thanks gives 72, checked at 69 and 75.
    world.frames(framesToContinue - 4);
    EXPECT_EQ(countOf("UITransition"), 0);
    EXPECT_EQ(screen.currencyPanel->text->text(), std::to_string(granted));
    world.frames(6);
    EXPECT_EQ(countOf("UITransition"), 1);
    // The exact list also shows that the repeated clicks opened "level_win" only once.
    EXPECT_THAT(openedAds(), ::testing::ElementsAre("banner", "level_win"));
    EXPECT_EQ(game.levelIndex, 6);
    EXPECT_EQ(coins->getCurrencyCount(), granted);
}

INSTANTIATE_TEST_SUITE_P(Choices, MultiplierChoiceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Claim" : "NoThanks");
                         });

}  // namespace
}  // namespace posegame::testing
