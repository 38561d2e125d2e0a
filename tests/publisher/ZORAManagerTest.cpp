// The publisher adapter on a phone stand-in that answers as a device file says: free, oppo and
// other channels for rewarded and interstitial placements, the remote switches before and
// after the configuration answer, and the overlay's pausing panels.

#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/adapter/AdPanel.h"
#include "publisher/adapter/ExitView.h"
#include "publisher/adapter/ZORAManager.h"
#include "tests/publisher/PublisherFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test describes its phone as a JSON text and then reads back what the adapter asked of it
// from the bridge's records and the log.
class ZORAManagerTest : public PublisherFixture {
protected:
    /// The adapter (with an ad-offer and an exit panel) on the phone described by `json`.
    ZORAManager& onPhone(const std::string& json) {
        // The runtime is set before the adapter exists, so even the adapter's first question is
        // answered by the described phone.
        bridge.setRuntime(std::make_unique<engine::DeviceJavaRuntime>(
            engine::DeviceProfile::parse(json, "test")));
        engine::SceneObject& overlay = world.createObject("ZORAManager");
        for (const char* name : {"AdPanel", "ExitPanel"}) {
            engine::SceneObject& panel = world.createObject(name, &overlay.transform());
            // Both panels start hidden, since an open one stops game time and would cover the game
            // from the start.
            panel.setActive(false);
        }
        overlay.transform().find("AdPanel")->sceneObject().addComponent<AdPanel>();
        overlay.transform().find("ExitPanel")->sceneObject().addComponent<ExitView>();
        // Added last, once both panels are in place: the tests read adPanel and exitPanel without
        // setting them, so the adapter has to pick them up itself.
        return overlay.addComponent<ZORAManager>();
    }

    // Titles of the ads opened since the records were last cleared, in call order. The title must
    // be the first argument and a string; std::get throws on another type.
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const engine::AndroidCall& call : bridge.calls()) {
            if (call.method == "openAd") {
                names.push_back(std::get<std::string>(call.args.front()));
            }
        }
        return names;
    }

    engine::LogCapture log;
};

TEST_F(ZORAManagerTest, ChannelsDecideHowRewardedAndInterstitialPlacementsGo) {
    struct Case {
        const char* name;
        const char* phone;
        bool rewardGranted;
        std::vector<std::string> openedForReward;
        bool plaqueCallbackRan;
        std::vector<std::string> openedForPlaque;
    };
    // In these tests an ad with empty settings pays its reward, while closedEarly ends it without
    // one. The plaque is given the failing kind on purpose.
    const char* ads = R"("ads": {"pass_mfzs": {}, "level_fail": {"ends": "closedEarly"}})";
    // The table below stores c_str() pointers into these strings, so they have to outlive the
    // loop; building them inside the table's braces would leave the pointers dangling.
    const std::string free = std::string(R"({"channel": "sucai", )") + ads + "}";
    const std::string test =
        std::string(R"({"channel": "huawei", "projectId": "704926", )") + ads + "}";
    const std::string oppo = std::string(R"({"channel": "oppo", )") + ads + "}";
    const std::string other = std::string(R"({"channel": "vivo", )") + ads + "}";
    // The first two phones grant the reward without opening an ad and drop the plaque without a
    // callback. Oppo opens the rewarded ad but no plaque, though the plaque callback still runs.
    // The last phone opens both.
    const Case cases[] = {
        {"free channel", free.c_str(), true, {}, false, {}},
        {"test project", test.c_str(), true, {}, false, {}},
        {"oppo", oppo.c_str(), true, {"pass_mfzs"}, true, {}},
        {"other", other.c_str(), true, {"pass_mfzs"}, true, {"level_fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZORAManager& adapter = onPhone(c.phone);
        bool granted = false;
        adapter.OnShowAd("pass_mfzs", [&] { granted = true; });
        world.frames(2);
        EXPECT_EQ(granted, c.rewardGranted);
        EXPECT_EQ(opened(), c.openedForReward);
        // Cleared between the two halves, so that the plaque check does not see pass_mfzs again.
        bridge.clearRecords();

        bool closed = false;
        adapter.OnShowAdPlaque("level_fail", 5, false, [&] { closed = true; });
        world.frames(2);
        EXPECT_EQ(closed, c.plaqueCallbackRan) << "a failed plaque still runs its callback";
        EXPECT_EQ(opened(), c.openedForPlaque);
        // Takes the panels along, as they are children of this object, so the next phone starts
        // with one fresh adapter.
        world.destroyImmediate(adapter.sceneObject());
        bridge.clearRecords();
    }
}

TEST_F(ZORAManagerTest, TheTestProjectIdIsASetting) {
    ZORAManager& adapter = onPhone(R"({"channel": "huawei", "projectId": "704926"})");
    EXPECT_TRUE(adapter.GetTestChannel());
    adapter.testProjectId = "100231";
    // With another test project the phone is no longer free: its project id stays 704926 and
    // huawei is not a free channel by itself.
    EXPECT_FALSE(adapter.GetChannel());
    adapter.testProjectId = "";
    EXPECT_FALSE(adapter.GetTestChannel()) << "an empty setting makes no project free";
    // Part of the name is enough: hua matches the channel huawei.
    EXPECT_TRUE(adapter.GetChannel("hua"));
    EXPECT_FALSE(adapter.GetVivoChannel());
}

TEST_F(ZORAManagerTest, AnUnreadyOrUnpaidRewardRunsOnlyTheNoRewardCallback) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo",
        "ads": {"pass_mfzs": {"ends": "closedEarly"}, "shop_mfzs": {"ready": false}}})");
    std::vector<std::string> events;
    // The callbacks copy title, because the loop variable is gone when a later frame runs them;
    // events outlives the frames and is taken by reference.
    for (const char* title : {"pass_mfzs", "shop_mfzs"}) {
        adapter.OnShowAd(
            title, [&, title] { events.push_back(std::string("granted ") + title); },
            [&, title] { events.push_back(std::string("none ") + title); });
    }
    EXPECT_FALSE(adapter.CheckAdReady("shop_mfzs"));
    world.frames(2);
    // The shop ad is asked second but answers first: an unready ad is refused without waiting,
    // while the other reports once it has closed. No granted entry may appear for either.
    EXPECT_THAT(events, ElementsAre("none shop_mfzs", "none pass_mfzs"));
}

TEST_F(ZORAManagerTest, ThePlaqueWithoutCallbackLogsItsResult) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo",
        "ads": {"level_win": {}, "game_fail": {"ends": "closedEarly"}, "game_win": {"ready": false}}})");
    // Without a callback the result is visible in the log alone: level_win pays and writes the
    // empty-callback line, game_fail closes early and writes the failure line.
    adapter.OnShowAdPlaque("level_win", 3, false, nullptr);
    adapter.OnShowAdPlaque("game_fail", 3, false, nullptr);
    adapter.OnShowAdPlaque("game_win", 0, false, nullptr);
    world.frames(2);
    EXPECT_THAT(opened(), ElementsAre("level_win", "game_fail")) << "the level rule refuses one";
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "空回调:level_win"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "插屏回调失败:game_fail"));
}

TEST_F(ZORAManagerTest, RemoteSwitchesTakeTheConfigurationAnswer) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo",
        "gameConfig": {"values": {"lawd": "01", "mggq": "true"}}})");
    // The answer arrives while frames run, so both switches have to read as off until then,
    // whatever the phone will say.
    EXPECT_FALSE(adapter.IsShowStoryAndLoveModel()) << "before the answer";
    EXPECT_FALSE(adapter.IsShowLevel());
    world.frames(2);
    // The text 01 is read as the number 1 and turns the switch on, so the value is parsed and not
    // compared with the text 1.
    EXPECT_TRUE(adapter.IsShowStoryAndLoveModel());
    EXPECT_TRUE(adapter.isShowStoryAndLoveModel);
    EXPECT_FALSE(adapter.IsShowLevel()) << "\"true\" is no number";
    EXPECT_EQ(adapter.mggq_V, 0);
}

TEST_F(ZORAManagerTest, AFailedConfigurationLeavesBothSwitchesOff) {
    // Both values would turn their switch on, so the zeros below show that a failed answer's
    // values are ignored.
    ZORAManager& adapter = onPhone(R"({"channel": "vivo",
        "gameConfig": {"answer": "failure", "values": {"lawd": "1", "mggq": "1"}}})");
    world.frames(2);
    EXPECT_EQ(adapter.lawd_V, 0);
    EXPECT_EQ(adapter.mggq_V, 0);
}

TEST_F(ZORAManagerTest, StatisticsReachThePhone) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo"})");
    adapter.levelIndex = 7;
    adapter.OnTjStartLevel();
    adapter.OnTjStartWin();
    adapter.OnTjLevelFail();
    adapter.OnTjCustom("ad_video_ready", "ad_pos", "pass_mfzs");
    std::vector<std::string> sent;
    for (const engine::AndroidCall& call : bridge.calls()) {
        // Calls without arguments, or whose first argument is no string, are left out; get_if
        // gives null for another type instead of throwing.
        const auto* first =
            call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
        if (first) {
            // The plus marks further arguments without spelling them out. So startLevel L_7 stands
            // for exactly one argument, and finishLevel L_7 + for at least two.
            sent.push_back(call.method + " " + *first + (call.args.size() > 1 ? " +" : ""));
        }
    }
    // A superset check, because the records may also hold other calls the adapter has made since
    // it was created.
    EXPECT_THAT(sent, ::testing::IsSupersetOf({"TJCustomEvent app_loading_show", "startLevel L_7",
                                               "finishLevel L_7 +", "failLevel L_7 +",
                                               "TJCustomEvent ad_video_ready +"}));
}

TEST_F(ZORAManagerTest, GameTimeResumesOnlyWhenTheLastPausingPanelCloses) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo"})");
    engine::SceneObject& offer = adapter.adPanel->sceneObject();
    engine::SceneObject& exit = *adapter.exitPanel;
    adapter.ShowAdPanel([] {});
    // The exit panel is activated directly, not through the adapter, so the pause has to follow
    // from a panel becoming active.
    exit.setActive(true);
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_FALSE(adapter.touchInputShown);
    // Closed in the order of opening. If each closing panel simply restarted time, the game would
    // run on here behind the exit panel.
    offer.setActive(false);
    EXPECT_EQ(world.time().timeScale(), 0) << "the exit panel still covers the game";
    exit.setActive(false);
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_TRUE(adapter.touchInputShown);
}

TEST_F(ZORAManagerTest, TheAdPanelRunsItsCallbackOnlyWhenAccepted) {
    ZORAManager& adapter = onPhone(R"({"channel": "oppo"})");
    int restarts = 0;
    world.frame();
    // Both ways of declining are tried, each on a newly opened panel, and neither may run the
    // callback.
    for (void (AdPanel::*decline)() : {&AdPanel::OnClose, &AdPanel::OnExit}) {
        adapter.ShowAdPanel([&] { ++restarts; });
        (adapter.adPanel.get()->*decline)();
    }
    EXPECT_EQ(restarts, 0);
    adapter.ShowAdPanel([&] { ++restarts; });
    EXPECT_TRUE(adapter.IsAdPanelShow());
    adapter.adPanel->OnAgain();
    // The second press comes after the panel has closed and must find no callback left; otherwise
    // the count would be 2. The count of 1 also shows that the two declined callbacks are gone.
    adapter.adPanel->OnAgain();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(adapter.IsAdPanelShow());
}

TEST_F(ZORAManagerTest, TheGmPanelOpensOnlyWhereTheSettingAllows) {
    ZORAManager& adapter = onPhone(R"({"channel": "vivo"})");
    engine::SceneObject& gm = world.createObject("GmPanel", &adapter.transform());
    gm.setActive(false);
    adapter.gmPanel = &gm;
    adapter.ShowGmPanel();
    EXPECT_FALSE(gm.activeSelf()) << "not a free channel";
    // With no test project set, the channel alone decides from here on.
    adapter.testProjectId = "";
    // The phone is exchanged under a living adapter. The panel opens at the end, so the channel
    // has to be asked again and not kept from the first phone.
    bridge.setRuntime(std::make_unique<engine::DeviceJavaRuntime>(
        engine::DeviceProfile::parse(R"({"channel": "sucai"})", "test")));
    // A free channel is not enough: with the setting off the panel stays shut, and the same call
    // opens it once the setting is on.
    adapter.gmPanelInFreeChannels = false;
    adapter.ShowGmPanel();
    EXPECT_FALSE(gm.activeSelf());
    adapter.gmPanelInFreeChannels = true;
    adapter.ShowGmPanel();
    EXPECT_TRUE(gm.activeSelf());
}

TEST_F(ZORAManagerTest, TheBackKeyOpensTheGamesExitPanelOnlyOffOppoVivoAndXiaomi) {
    const std::pair<const char*, bool> cases[] = {
        {"huawei", true}, {"oppo", false}, {"vivo", false}, {"xiaomi", false}};
    for (auto [channel, opens] : cases) {
        SCOPED_TRACE(channel);
        ZORAManager& adapter = onPhone(std::string(R"({"channel": ")") + channel + "\"}");
        world.frame();
        // The key is queued and takes effect in the frame that follows; checking the panel before
        // that frame would see no change.
        world.service<engine::Input>().queue(
            engine::InputEvent::keyEvent(engine::InputEventKind::KeyDown, engine::KeyCode::Escape));
        world.frame();
        EXPECT_EQ(adapter.exitPanel->activeSelf(), opens);
        // Removed before the next channel, so that a single adapter reacts to the next key press.
        world.destroyImmediate(adapter.sceneObject());
    }
}

// While a panel stops game time, the slots, their polls and the tip still run.
TEST_F(ZORAManagerTest, SlotTogglesAndTheTipRunInRealTime) {
    ZORAManager& adapter =
        onPhone(R"({"channel": "vivo", "ads": {"mini_video": {"ready": false}}})");
    engine::SceneObject& slot = world.createObject("mainHT", &adapter.transform());
    adapter.m_mainHT = &slot.addComponent<engine::RectTransform>();
    engine::SceneObject& tip = world.createObject("Tip", &adapter.transform());
    adapter.Tip = &tip.addComponent<engine::Text>();
    tip.setActive(false);
    // From here game time stands still, so whatever still moves or polls below must be running on
    // real time.
    world.time().setTimeScale(0);
    adapter.OnShowZq();
    adapter.OnHideMSG("load_msg");
    adapter.ShowTip("saved");
    EXPECT_TRUE(tip.activeSelf());
    // The tip is looked at twice: after 30 frames it must still be rising, and after 35 more its
    // rise must be over and the object hidden.
    world.frames(30);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "JXSDK: open banner:"));
    float y = tip.transform().localPosition().y;
    EXPECT_GT(y, 350) << "rising while game time stands";
    EXPECT_LT(y, 600);
    world.frames(35);
    EXPECT_FALSE(tip.activeSelf()) << "hidden when its rise ends";
    int polls = 0;
    for (const engine::AndroidCall& call : bridge.calls()) {
        // The comparison counts as 1 or 0, so this adds up the readiness questions.
        polls += call.method == "isAdReady";
    }
    EXPECT_GE(polls, 1) << "the mini-video slot asks once a second of real time";
}

}  // namespace
}  // namespace posegame::testing
